#include "miti/_25_Box.h"

#include "item/Wpl.h"
#include "juqing/Plot.h"
#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

namespace {
constexpr int kKey = 90, kHead = 101, kScene = 40, kModule = 5;
}  // namespace

_25_Box::_25_Box(Ctx& ctx) : Miti(ctx, 25) {
  name = "人头纸皮箱";
  info = {"一只用胶带封得严严实实的纸皮箱。", "使用钥匙割开了封条。", "箱子里有什么东西，沉甸甸的。"};
}

bool _25_Box::storyOpened() const {
  // The sizes are tested before indexing, so a scene or module that is absent counts as not
  // played.
  if (!ctx_.play || ctx_.play->plots().size() <= size_t(kScene)) return false;
  const auto& done = ctx_.play->plots()[kScene]->done;
  return size_t(kModule) < done.size() && done[kModule] > 0;
}

void _25_Box::showMiti() {
  // once the doll scene has looked inside, the box stands open on the head until it is taken
  const int frame = zt == 1 && storyOpened() ? 3 : int(zt) + 1;
  eachCopy([&](Clip& c) { c.gotoAndStop(frame); });
}

void _25_Box::solve(double x, double y) {
  if (closeUpStep(x, y) != CloseUp::None || !insidePanel(x, y)) return;
  if (zt == 0 && heldItem() == kKey) {
    if (Wpl* w = wpl()) w->sub_now_item();  // the key cuts the tape and stays in the bar
    zt = 1;
    say(1);
    sound("on");
    showMiti();
  } else if (zt == 1 && heldItem() == -1 && storyOpened()) {
    zt = 3;
    give(kHead);
    sound("on");
    showMiti();
  }
}

}  // namespace qm
