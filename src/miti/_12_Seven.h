// The seven-picture chart of the dissection lab (room 117): a close-up to
// look at, no input. Its clue strip "t_m12" shows the six pictures in the
// order kept in re_arr[0].
#pragma once
#include "miti/Miti.h"

namespace qm {

class _12_Seven : public Miti {
 public:
  explicit _12_Seven(Ctx& ctx);
  void showMiti() override;
  void solve(double x, double y) override { closeUpStep(x, y); }

  static constexpr int kRoom = 117;
};

}  // namespace qm
