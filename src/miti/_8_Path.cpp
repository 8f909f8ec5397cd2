/*
 * Keeps the remaining returns of each listed room and sets off the sound or sparks that go with
 * them. showMiti calls arrive on the first drawing after an unlisted room, with re as the latch:
 * -1 means ready, otherwise it holds the room entered. The counts live in re_arr, whose item 0 is
 * a filler so that entries run from 1.
 */
#include "miti/_8_Path.h"

#include <algorithm>

#include "runtime/Timer.h"
#include "shell/Ctx.h"

namespace qm {

namespace {
constexpr int kRoute = 4;
constexpr int kWaterRoom = 153, kSparkRoom = 125;
}  // namespace

_8_Path::_8_Path(Ctx& ctx) : Miti(ctx, 8) {
  name = "路径谜题";
  re = -1;
  re_arr = nlohmann::json::array({0});
  for (const Entry& e : kRooms) re_arr.push_back(e.returns);
}

_8_Path::~_8_Path() { stopTimer(); }

int _8_Path::entryOf(int r) const {
  for (int i = 0; i < int(std::size(kRooms)); ++i)
    if (kRooms[i].room == r) return i + 1;
  return 0;
}

int _8_Path::count(int r) const {
  const int e = entryOf(r);
  return e ? re_arr.at(size_t(e)).get<int>() : -1;
}

bool _8_Path::sparkWaiting() const { return timer_ && timer_->running(); }

void _8_Path::showMiti() {
  const int r = room();
  const int e = entryOf(r);
  if (!e) {
    re = -1;
    ctx_.sounds.f_bgh("clear");
    stopTimer();
    return;
  }
  if (re.get<int>() == -1) arrive(r, e);
  const int n = re_arr.at(size_t(e)).get<int>();
  // Frame n + 1 shows a count of n; frame 1 stands for none left.
  if (Clip* p = clipOf("p_m"))
    p->gotoAndStop(n > 0 ? n + 1 : 1);
}

void _8_Path::arrive(int r, int e) {
  re = r;
  int n = re_arr.at(size_t(e)).get<int>();
  // The count drops before the effects below read it, and it stops at 0.
  if (visited(r) && ctx_.line.line_index == kRoute && n > 0) re_arr[size_t(e)] = --n;
  if (n <= 0) return;
  if (r == kWaterRoom) {
    // Six left starts 37500 - 37000 = 500 ms into the sound, one left 6000 ms; higher counts use
    // the entry for six.
    ctx_.sounds.playOnAmbience("S_waterRise", kWaterFromMs[std::min(n, 6) - 1] - kWaterLeadMs);
  } else if (r == kSparkRoom && n <= 5) {
    stopTimer();
    // Five left waits 1 s, one left waits 5 s.
    timer_ = ctx_.stage.createTimer(1000.0 * (6 - n), 1);
    timer_->onTick([this](Timer&) { spark(); });
    timer_->start();
  }
}

void _8_Path::spark() {
  Clip* g = clipOf("g_m");
  Clip* sg = clipOf("sg_m");
  if (g && sg) {
    // they play once: their first frame's script stops them when they come round
    g->gotoAndPlay(2);
    sg->gotoAndPlay(2);
  }
  ctx_.sounds.f_bgh("电流");
  stopTimer();  // it fires once
}

void _8_Path::stopTimer() {
  if (!timer_) return;
  // The callback captures this, so it is removed as well, in case something else still holds the
  // timer.
  timer_->stop();
  timer_->clearTicks();
  timer_.reset();
}

void _8_Path::solve(double x, double y) {
  // the display only counts down; a look at it says so, and that it is not for now
  if (ctx_.main.zt == 1 && heldItem() == -1)
    if (Clip* shown = clipOf("p_m"); shown && shown->visible && shown->hitTestPoint(x, y, true))
      sayText(kDisplayLine);
  closeUpStep(x, y);
}

}  // namespace qm
