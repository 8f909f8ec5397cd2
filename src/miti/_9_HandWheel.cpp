/*
 * Steps a pipe puzzle from bare to wheel fitted to wheel turned, with zt choosing both the picture
 * (frame zt + 1) and the number handed to say() after a click.
 */
#include "miti/_9_HandWheel.h"

#include "item/Wpl.h"
#include "shell/Ctx.h"

namespace qm {

namespace {
constexpr int kWheel = 58;
}  // namespace

_9_HandWheel::_9_HandWheel(Ctx& ctx) : Miti(ctx, 9) {
  name = "手轮机关";
  info = {"管道上有个缺口，像是少了个什么零件。", "安装手轮。", "转动手轮后，似乎把什么关闭了。"};
}

void _9_HandWheel::showMiti() {
  eachCopy([&](Clip& c) {
    c.gotoAndStop(int(zt) + 1);
    if (Clip* face = c.clip("mc")) face->gotoAndStop(int(zt) + 1);
  });
}

void _9_HandWheel::solve(double x, double y) {
  if (closeUpStep(x, y) != CloseUp::None || !insidePanel(x, y)) return;
  DisplayObject* part = mainClip()->child("mc");
  if (!part || !part->hitTestPoint(x, y, true)) return;
  if (zt == 0 && heldItem() == kWheel) {
    // zt moves on first, so showMiti() draws the fitted wheel and say() below gets the new state.
    zt = 1;
    showMiti();
    if (Wpl* w = wpl()) w->subItem(kWheel);
    sound("on");
  } else if (zt == 1) {
    zt = 2;  // the picture of the turned wheel waits for the next drawing
    sound("挪动");
  }
  say(int(zt));
}

}  // namespace qm
