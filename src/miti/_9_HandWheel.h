// The pipe with a hole (puzzle 9): the hand wheel fitted into it, then turned
// (which route 5's story reads). zt: 0 the bare pipe, 1 wheel fitted, 2 turned.
#pragma once
#include "miti/Miti.h"

namespace qm {

class _9_HandWheel : public Miti {
 public:
  explicit _9_HandWheel(Ctx& ctx);
  void showMiti() override;
  void solve(double x, double y) override;
};

}  // namespace qm
