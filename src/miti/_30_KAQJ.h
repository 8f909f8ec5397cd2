// Puzzle 30: the card-dial lock on the president's door (room 46, view 5).
// Four dials show card ranks, A to Q (values 1 to 12); each click turns a
// dial one rank on. The setting is the four cards projected in the meeting
// room (room 44), and the lock only takes it once that room has been seen.
// Opens doors 79 and 80.
//
// zt: 0 locked, 1 open (frame zt + 1: the latch slid aside, the lamp lit). re_arr: the four dial values, drawn at the start of
// the play (never the target itself).
#pragma once
#include <array>

#include "miti/Miti.h"

namespace qm {

class _30_KAQJ : public Miti {
 public:
  static constexpr int kDials = 4;
  static constexpr int kRanks = 12;
  static constexpr int kClueRoom = 44;
  static constexpr int kDoors[2] = {79, 80};
  // docs/CONTENT.md: Q, 10, J, Q.
  static constexpr std::array<int, kDials> kTarget = {12, 10, 11, 12};

  explicit _30_KAQJ(Ctx& ctx);
  void showMiti() override;
  void solve(double x, double y) override;
  bool ff_re() override;
  void f_ok() override;
};

}  // namespace qm
