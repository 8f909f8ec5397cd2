// Scene 30: route 3's chapter. 远舟 wakes in the banquet room of the
// restaurant; the red shoe wakes his temper, the locked doors test it, and
// the way leads down into the chemical plant to 若溪 and the girl.
#pragma once
#include "juqing/Plot.h"

namespace qm {

class _30_M0 : public Plot {
 public:
  explicit _30_M0(Ctx& ctx);
  void setValue() override;

 protected:
  void triggers(double x, double y) override;
  void clickTargets(std::vector<DisplayObject*>& out) const override;

 private:
  static const ModuleRow kModuleRows[];
  static const JumpRow kJumpRows[];
  int jump_1();
  int jump_13();
  int roomModule() const;                // the room 34 rows
  bool stickOffered() const;             // the stick waits to be taken (the doors broke his shoulder)
  int viewModule(double x, double y) const;  // the television, key tooth and chalkboard rows
  void module_1();
  void module_2();
  void module_3();
  void module_4();
  void module_5();
  void module_6();
  void module_7();
  void module_8();
  void module_9();
  void module_10();
  void module_11();
  void module_12();
  void module_13();
  void module_14();
  void module_15();
  void module_16();
  void module_17();
  void module_18();
  void module_19();
  void module_20();
};

}  // namespace qm
