// The televisions of rooms 34 and 36 (puzzle 15): a knock on either set
// changes both pictures at random and jolts the view. Nothing in the
// building needs it, and the chapter's remark on it says so.
#pragma once
#include "miti/Miti.h"

namespace qm {

class _15_JinShi : public Miti {
 public:
  explicit _15_JinShi(Ctx& ctx);
  void showMiti() override;
  void solve(double x, double y) override;
  // Knocking only changes the pictures, which nothing reads: no outline.
  void clickTargets(std::vector<DisplayObject*>& out) const override;
};

}  // namespace qm
