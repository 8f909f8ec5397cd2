/*
 * Counts clicks on two zones and opens when the digest of both counts equals the one in re. The
 * counts live in counts_ alone, and a redraw or a click elsewhere on the painting sets both to
 * zero.
 */
#include "miti/_33_Hide.h"

#include "miti/Digest.h"
#include "shell/Ctx.h"

namespace qm {

namespace {
// docs/CONTENT.md: the digest texts of the pair [moon 3, lighthouse 4] and of the keeping count 4.
constexpr const char* kOpens = "YjgxNGZhODg5MDgyMDY5ZmZiNzI3ZWUxNjIzYzA5NDQ=";
constexpr const char* kKeeps = "YTg3ZmY2NzlhMmYzZTcxZDkxODFhNjdiNzU0MjEyMmM=";
}  // namespace

_33_Hide::_33_Hide(Ctx& ctx) : Miti(ctx, 33) {
  name = "隐藏谜题";
  info = {"打开了暗格！"};
  re = kOpens;
}

bool _33_Hide::keeps(int count) const { return Digest::digestText(count) == kKeeps; }

void _33_Hide::solve(double x, double y) {
  Clip* m = mainClip();
  if (ctx_.main.zt != 1 || zt != 0 || !m || !m->visible || !m->hitTestPoint(x, y, false)) return;
  auto on = [&](const char* zone) {
    DisplayObject* w = m->child(zone);
    return w && w->hitTestPoint(x, y, true);
  };
  if (on("w0")) {
    ++counts_[0];
    // With the values noted at the constants, four w1 clicks reach {0, 4}, and three w0 clicks
    // then keep that 4 and end at {3, 4}. Starting with w0 fails, as the first w1 click clears the
    // 3.
    if (!keeps(counts_[1])) counts_[1] = 0;
  } else if (on("w1")) {
    ++counts_[1];
    if (!keeps(counts_[0])) counts_[0] = 0;
  } else {
    counts_ = {0, 0};
  }
  if (re.is_string() && Digest::digestText(Value::array({counts_[0], counts_[1]})) == re.get<std::string>()) {
    zt += 1;
    showMiti();
    sound("on");
    say(0);
  }
}

void _33_Hide::showMiti() {
  if (Clip* m = mainClip()) m->gotoAndStop(int(zt) + 1);
  showItem(ctx_);
  counts_ = {0, 0};
}

}  // namespace qm
