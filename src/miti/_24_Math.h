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

 private:
  static constexpr int kHandle = 25;
  static constexpr const char* kHandleFixed = "远舟：黑板框上嵌着个钥匙柄，跟框子焊成了一块，抠不下来。";
};

}  // namespace qm
