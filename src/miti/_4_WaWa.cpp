/*
 * Moves a claw by buttons and plays out a grab frame by frame. solve starts a drop by putting the
 * play in state 0, setting phase_ and registering frame(), which then drives dropStep, liftStep
 * and wobbleStep. moveClaw shifts claw, carried doll and rope together, so claw movement has to go
 * through it. The listener goes once the phase is Idle and no doll is wobbling. re_arr holds which
 * dolls remain and the angles they lie at.
 */
#include "miti/_4_WaWa.h"

#include <cmath>

#include "miti/Greeter.h"
#include "shell/Ctx.h"

namespace qm {

namespace {
constexpr double kRopeTop = -36;    // the rail under the machine's lid
constexpr double kRopeUnits = 100;  // the rope symbol's length at scale 1
}  // namespace

_4_WaWa::_4_WaWa(Ctx& ctx) : Miti(ctx, 4) {
  name = "夹娃娃谜题";
  info = {"密码错误。", "门锁解除。", "门锁已解除。"};
  std::vector<int> angles{0, 90, 180, 270, 45, -45, 135, -135};
  Greeter g = greeter();
  re_arr = nlohmann::json::array({nlohmann::json(std::vector<int>(kDolls, 1)), g.rndOrderRange(angles, 6)});
}

// The frame handler captures this, so it must be removed before the object is gone.
_4_WaWa::~_4_WaWa() { listen(false); }

Clip* _4_WaWa::doll(int k) const {
  Clip* m = mainClip();
  return m ? m->clip("m" + std::to_string(k)) : nullptr;
}

Clip* _4_WaWa::claw() const {
  Clip* m = mainClip();
  return m ? m->clip("jia") : nullptr;
}

void _4_WaWa::showMiti() {
  if (!mainClip()) return;
  const auto& flags = re_arr.at(0);
  const auto& angles = re_arr.at(1);
  for (int k = 0; k < kDolls; ++k)
    if (Clip* d = doll(k)) {
      d->visible = flags.at(size_t(k)).get<int>() == 1;
      if (k < int(angles.size())) d->rotation = angles.at(size_t(k)).get<double>();
    }
  drawRope();
}

void _4_WaWa::drawRope() {
  Clip* m = mainClip();
  Clip* j = claw();
  DisplayObject* rope = m ? m->child("sheng") : nullptr;
  if (!rope || !j) return;
  rope->x = j->x;
  rope->y = kRopeTop;
  // With the claw at y 0 the scale is 0.36, at 170 it is 2.06; the lower bound keeps it from
  // reaching zero.
  rope->scaleY = std::max(0.01, (j->y - kRopeTop) / kRopeUnits);
}

void _4_WaWa::solve(double x, double y) {
  Clip* m = mainClip();
  Clip* j = claw();
  if (ctx_.main.zt != 1 || !m || !m->visible || !j || !m->hitTestPoint(x, y, true)) return;
  auto hit = [&](const char* b) {
    DisplayObject* o = m->child(b);
    return o && o->hitTestPoint(x, y, true);
  };
  if (hit("btn1") && j->x > kHomeX) moveClaw(-kStep, 0);
  // The limit is checked before the step, so a claw starting at 40 can stop at 220: 205 is below
  // 215 and moves once more.
  if (hit("btn2") && j->x < kRightX) moveClaw(kStep, 0);
  if (hit("btn3") && j->y == 0) {
    ctx_.main.zt = 0;
    phase_ = Phase::Drop;
    carried_ = -1;
    listen(true);
  }
}

void _4_WaWa::moveClaw(double dx, double dy) {
  Clip* j = claw();
  if (!j) return;
  j->x += dx;
  j->y += dy;
  if (carried_ >= 0)
    if (Clip* d = doll(carried_)) {
      d->x += dx;
      d->y += dy;
    }
  drawRope();
}

// Removes the old registration first, so at most one is active; the weak pointer copes with a host
// already destroyed.
void _4_WaWa::listen(bool on) {
  if (auto host = frameHost_.lock(); host && frameId_) host->off(frameId_);
  frameId_ = 0;
  frameHost_.reset();
  if (on && ctx_.main.MC) {
    frameHost_ = ctx_.main.MC->weak_from_this();
    frameId_ = ctx_.main.MC->on(EventType::EnterFrame, [this](Event&) { frame(); });
  }
}

void _4_WaWa::frame() {
  if (!claw()) {  // the machine left the view (the play ended): give the input back
    phase_ = Phase::Idle;
    listen(false);
    if (ctx_.main.zt == 0) ctx_.main.zt = 1;
    return;
  }
  if (!wobbling_.empty()) wobbleStep();
  if (phase_ == Phase::Drop) dropStep();
  else if (phase_ == Phase::Lift) liftStep();
  if (phase_ == Phase::Idle && wobbling_.empty()) listen(false);
}

void _4_WaWa::dropStep() {
  Clip* j = claw();
  moveClaw(0, kDropStep);
  if (j->y > kBottom) {
    phase_ = Phase::Lift;
    return;
  }
  Clip* grip = j->clip("mc");
  if (!grip) return;
  for (int k = 0; k < kDolls; ++k) {
    Clip* d = doll(k);
    // The first visible doll touched, in index order, decides the outcome and ends the drop,
    // caught or not. The last doll, index 6, can only be bumped.
    if (!d || !d->visible || !d->hitTestObject(*grip)) continue;
    if (std::abs(j->x - d->x) < 10 && k != kDolls - 1) {
      carried_ = k;
      // Cleared at the catch and not at the chute, so a redraw during the ride already hides the
      // doll.
      re_arr[0][size_t(k)] = 0;
    } else if (wobbling_.empty()) {
      for (int w = 0; w < kDolls - 1; ++w)
        if (Clip* o = doll(w); o && o->visible && o->hitTestObject(*grip)) wobbling_.push_back(w);
      wobbleTick_ = 0;
    }
    phase_ = Phase::Lift;
    return;
  }
}

void _4_WaWa::wobbleStep() {
  ++wobbleTick_;
  // Ticks 1 and 2 lift by 2 and ticks 3 and 4 lower by 2, so the dolls end where they began.
  const double dy = wobbleTick_ <= 2 ? -2 : wobbleTick_ <= 4 ? 2 : 0;
  for (int w : wobbling_)
    if (Clip* d = doll(w)) d->y += dy;
  if (wobbleTick_ >= 5) wobbling_.clear();
}

void _4_WaWa::liftStep() {
  Clip* j = claw();
  // One movement per frame in a fixed order: up, left, then the doll's fall. The early returns
  // keep the play blocked until the last of them is done.
  if (j->y > 0) return moveClaw(0, -kDropStep);
  if (j->x > kHomeX) return moveClaw(-kDropStep, 0);
  Clip* d = carried_ >= 0 ? doll(carried_) : nullptr;
  if (d && d->y < kChuteY) {
    d->y += kFall;
    return;
  }
  if (d) d->visible = false;
  carried_ = -1;
  phase_ = Phase::Idle;
  ctx_.main.zt = 1;
}

}  // namespace qm
