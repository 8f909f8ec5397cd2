#include "miti/_24_Math.h"

#include "shell/Ctx.h"

namespace qm {

_24_Math::_24_Math(Ctx& ctx) : Miti(ctx, 24) {
  name = "四则运算题";
  // the key handle set in the frame can never be taken: his refusal says so too
  info = {"远舟：加减乘除……光看着就头大，不算了！框上那个钥匙柄也焊死了，抠不下来。", "门锁解除。", "门锁已解除。"};
}

void _24_Math::solve(double x, double y) {
  if (zt == 0 && insidePanel(x, y)) say(0);
  closeUpStep(x, y);
}

}  // namespace qm
