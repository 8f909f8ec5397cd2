#include "miti/_24_Math.h"

#include "item/Item.h"
#include "shell/Ctx.h"

namespace qm {

_24_Math::_24_Math(Ctx& ctx) : Miti(ctx, 24) {
  name = "四则运算题";
  info = {"远舟：加减乘除……光看着就头大。我这辈子最烦的就是算术，不算了，不算了！", "门锁解除。", "门锁已解除。"};
}

void _24_Math::solve(double x, double y) {
  if (zt == 0 && insidePanel(x, y)) {
    // the key handle drawn in the frame can never be taken: say so, not the sums
    Item* handle = item(kHandle);
    Clip* at = handle ? handle->pickArea() : nullptr;
    if (at && at->visible && at->hitTestPoint(x, y, true)) sayText(kHandleFixed);
    else say(0);
  }
  closeUpStep(x, y);
}

}  // namespace qm
