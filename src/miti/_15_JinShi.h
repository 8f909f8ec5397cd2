// The televisions of rooms 34 and 36 (puzzle 15): a knock on either set
// changes both pictures at random and jolts the view.
#pragma once
#include "miti/Miti.h"

namespace qm {

class _15_JinShi : public Miti {
 public:
  explicit _15_JinShi(Ctx& ctx);
  void showMiti() override;
  void solve(double x, double y) override;
};

}  // namespace qm
