// The screen saver (puzzle 34): the office computer's picture bearing 如故's
// name. Drawing shows it and notes that it has been seen; a click sends it
// away until the view is drawn again.
#pragma once
#include "miti/Miti.h"

namespace qm {

class _34_Screen : public Miti {
 public:
  explicit _34_Screen(Ctx& ctx);
  void showMiti() override;
  void solve(double x, double y) override;
};

}  // namespace qm
