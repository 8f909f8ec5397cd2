// Scene 40: the route 4 chapter, from the corridor of the office floor to
// its three endings (the reservoir, the rails, the poisoned dream).
#pragma once
#include "juqing/Plot.h"

namespace qm {

class _40_P0 : public Plot {
 public:
  static constexpr int kModules = 25;
  explicit _40_P0(Ctx& ctx);

 protected:
  void triggers(double x, double y) override;
  void setValue() override;
  bool idleNow(const DisplayObject& target) const override;

 private:
  static const ModuleRow kModuleRows[];
  static const JumpRow kJumpRows[];
  // The rows of each place; each returns the module to start, 0 for none.
  int corridor(double x, double y) const;   // room 43
  int staffOffice(double x, double y) const;  // room 46
  int elsewhere(double x, double y);
  bool atMiti(int n) const;
  bool clickedDoor(int door, double x, double y) const;
  int jump_2();
  int jump_9();
  int jump_13();
  int jump_21();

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
  void module_21();
};

}  // namespace qm
