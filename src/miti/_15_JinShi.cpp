/*
 * Keeps two picture numbers in re_arr, entry 0 for room 34 and entry 1 for room 36, and draws the
 * current room's one on both copies. A knock on the open panel's "mc" rewrites both numbers, and
 * showMiti then redraws from them.
 */
#include "miti/_15_JinShi.h"

#include <cmath>

#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

namespace {
constexpr int kRoomA = 34, kRoomB = 36;
}  // namespace

_15_JinShi::_15_JinShi(Ctx& ctx) : Miti(ctx, 15) {
  name = "近视谜题";
  info = {"敲打电视。", "门锁解除。", "门锁已解除。"};
  re_arr = nlohmann::json::array({1, 5});
}

void _15_JinShi::showMiti() {
  const int r = room();
  if (r != kRoomA && r != kRoomB) return;
  const int picture = re_arr.at(r == kRoomA ? 0 : 1).get<int>();
  eachCopy([&](Clip& c) {
    if (Clip* sight = c.clip("sight")) sight->gotoAndStop(picture);
  });
}

void _15_JinShi::clickTargets(std::vector<DisplayObject*>& out) const {
  Miti::clickTargets(out);
  std::erase(out, static_cast<DisplayObject*>(secondCopy()));
}

void _15_JinShi::solve(double x, double y) {
  if (closeUpStep(x, y) != CloseUp::None || !insidePanel(x, y)) return;
  DisplayObject* set = mainClip()->child("mc");
  if (!set || !set->hitTestPoint(x, y, true)) return;
  // 1..23 split into two pictures: (1, 1) and (5, 5) never come up
  const int k = int(std::floor(ctx_.rng.uniform() * 23)) + 1;
  // For example, k = 7 gives pictures 2 and 3, and k = 23 gives 5 and 4, so both stay within 1 to
  // 5.
  re_arr[0] = k / 5 + 1;
  re_arr[1] = k % 5 + 1;
  if (Clip* sight = mainClip()->clip("sight")) sight->visible = true;
  sound("敲打");
  say(0);
  showMiti();
  if (ctx_.play) ctx_.play->rock();
}

}  // namespace qm
