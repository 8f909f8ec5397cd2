// Puzzle 18: the four-lever box in the chemical plant's pump station (room
// 164, below the mansion). Its code is four distinct digits drawn at the
// start of the play; the chalk in the container (t_m18, room 166) shows them
// in the box's own glyphs, which the box's lever scales also carry. Set
// right, the next click opens the compartment with key tooth no. 9 (item
// 69), route 5's way to key 9 of door 134.
//
// zt: 0 shut, 1 code set, 2 compartment open.
// re_arr: [0] the four lever values, [1] the code.
#pragma once
#include "miti/Miti.h"

namespace qm {

class _18_Switch : public Miti {
 public:
  static constexpr int kLevers = 4;
  static constexpr int kToothItem = 69;

  explicit _18_Switch(Ctx& ctx);
  void showMiti() override;
  void solve(double x, double y) override;
  void f_ok() override;

 protected:
  bool canOpen() const override { return true; }
};

}  // namespace qm
