/*
 * Turns dials by click and compares the whole row with a fixed target. re_arr holds the values,
 * showMiti uses each as a frame number, and f_ok opens both doors once the row matches and the
 * clue room has been visited.
 */
#include "miti/_30_KAQJ.h"

#include "miti/Greeter.h"

namespace qm {

namespace {
std::string joined(const nlohmann::json& values) {
  std::string s;
  for (const auto& v : values) s += std::to_string(v.get<int>());
  return s;
}
}  // namespace

_30_KAQJ::_30_KAQJ(Ctx& ctx) : Miti(ctx, 30) {
  name = "快求救谜题";
  info = {"密码错误。", "密码正确，门锁解除。", "门锁已解除。"};
  const std::vector<int> target(kTarget.begin(), kTarget.end());
  for (const auto& v : greeter().rndDiffArray(Greeter::range(1, kRanks + 1), target)) re_arr.push_back(v.value_or(1));
}

bool _30_KAQJ::ff_re() { return visited(kClueRoom); }

void _30_KAQJ::f_ok() {
  zt = 1;
  setDoorPair(kDoors[0], kDoors[1], 1);
  redrawView();
  sound("unlock");
  say(1);
}

void _30_KAQJ::solve(double x, double y) {
  if (closeUpStep(x, y) != CloseUp::None || !insidePanel(x, y) || zt != 0) return;
  Clip* m = mainClip();
  for (int k = 0; k < kDials; ++k) {
    DisplayObject* dial = m->child("b" + std::to_string(k));
    if (!dial || !dial->hitTestPoint(x, y, true)) continue;
    // Wraps within 1 to 12: 3 becomes 4, and 12 % 12 + 1 gives 1.
    re_arr[size_t(k)] = re_arr[size_t(k)].get<int>() % kRanks + 1;
    sound("select");
    showMiti();
  }
  // The target joins to 12101112; four dials reach eight digits only with two-digit ranks, so no
  // other setting gives the same text. Clicks that miss the dials are judged too.
  if (ff_re() && joined(re_arr) == joined(nlohmann::json(kTarget))) f_ok();
}

void _30_KAQJ::showMiti() {
  eachCopy([this](Clip& c) {
    c.gotoAndStop(int(zt) + 1);
    for (int k = 0; k < kDials; ++k)
      if (Clip* dial = c.clip("b" + std::to_string(k))) dial->gotoAndStop(re_arr[size_t(k)].get<int>());
  });
}

}  // namespace qm
