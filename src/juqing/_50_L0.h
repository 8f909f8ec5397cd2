// Scene 50: the route 5 chapter, from the master bedroom of the mansion
// down to the reservoir of the sewer and its three endings (the gate, the
// drowning, the dream of the rescue).
#pragma once
#include "juqing/Plot.h"

namespace qm {

class _50_L0 : public Plot {
 public:
  static constexpr int kModules = 9;
  // The stairs that only lead back to the same floor wear her out: each trip
  // costs this much stamina besides the walk, once she has found the loop.
  // It is how a player steers her strength before the reservoir.
  static constexpr double kStairsCost = 2.9;
  static constexpr int kRoute = 5;
  explicit _50_L0(Ctx& ctx);

 protected:
  void triggers(double x, double y) override;
  void setValue() override;
  bool marksReplay(int m) const override { return m == 3; }

 private:
  static const ModuleRow kModuleRows[];
  static const JumpRow kJumpRows[];
  int jump_6();
  double stamina() const;  // character 5's
  void markRoom(int room, int mark);
  bool onLoopStairs(double x, double y) const;  // a release on an open side of the looping stairs
  uint64_t stairsFrame_ = ~uint64_t(0);         // the release already charged (both scene passes see it)

  void module_1();
  void module_2();
  void module_3();
  void module_4();
  void module_5();
  void module_6();
  void module_7();
  void module_8();
  void module_9();
};

}  // namespace qm
