// Puzzle 19: the five-lever box in the sewer (room 153, view 3). Over each
// lever an engraved shape; the lever's setting is the number of closed
// spaces in it (the legend plate: a ring is 1, a figure eight 2). The box
// only answers once the brick (item 80) has been found. Set right, doors
// 119 and 120 unlock; the next click opens the side cabinet on its
// loudspeaker. Route 4 starts with the box open (zt 2, set by the route's
// start state).
//
// zt: 0 locked, 1 doors unlocked, 2 open.
// re_arr: [0] the five lever values, [1] the target.
#pragma once
#include <array>

#include "miti/Miti.h"

namespace qm {

class _19_Switch : public Miti {
 public:
  static constexpr int kLevers = 5;
  static constexpr int kBrickItem = 80;
  static constexpr const char* kUnpowered = "拨杆拨得动，机关却毫无反应……似乎还没有通电。";
  static constexpr int kDoors[2] = {119, 120};
  // docs/CONTENT.md: the closed spaces of trefoil, triangle, window, cross and spectacles.
  static constexpr std::array<int, kLevers> kTarget = {3, 1, 4, 0, 2};

  explicit _19_Switch(Ctx& ctx);
  void showMiti() override;
  void solve(double x, double y) override;
  bool ff_re() override;
  void f_ok() override;

 protected:
  bool canOpen() const override { return true; }
};

}  // namespace qm
