// The chalkboard of sums in the restaurant kitchen (room 33): character 3
// will not do arithmetic, so the close-up only shows his refusal. The emblem
// drawn among the sums (item 25) can never be taken.
#pragma once
#include "miti/Miti.h"

namespace qm {

class _24_Math : public Miti {
 public:
  explicit _24_Math(Ctx& ctx);
  void showMiti() override {
    if (mainClip()) Miti::showItem(ctx_);
  }
  void solve(double x, double y) override;
};

}  // namespace qm
