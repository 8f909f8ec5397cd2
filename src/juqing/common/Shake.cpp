/*
 * Moves a clip up and down on a timer while the script waits: plot.zt is 2 from construction until
 * tick sets it back to 1.
 */
#include "juqing/common/Shake.h"

#include "shell/Ctx.h"

namespace qm {

Shake::Shake(Ctx& ctx, DisplayObject* mc, int count, int direction, double bottom_, double top_, double speed_,
             double intervalMs)
    : ctx_(ctx), num(count), fx(direction < 0 ? -1 : 1), bottom(bottom_), top(top_), speed(speed_) {
  if (mc) {
    // Only a weak reference is held, so the shake does not keep the clip alive. A null clip also
    // ends the wait, at the first tick.
    mc_ = mc->weak_from_this();
    x = mc->x;
    y = mc->y;
  }
  ctx.plot.zt = 2;
  if (TextField* tt = ctx.main.MC ? ctx.main.MC->text("tt") : nullptr) tt->setText("");
  timer_ = ctx.stage.createTimer(intervalMs > 0 ? intervalMs : 30);
  timer_->onTick([this](Timer&) { tick(); });
  timer_->start();
}

Shake::~Shake() {
  timer_->stop();
  // The tick handler captures this, so it must not outlive the object.
  timer_->clearTicks();
}

void Shake::tick() {
  auto mc = mc_.lock();
  if (!mc) {  // the clip went away: the script must not wait on it
    ctx_.plot.zt = 1;
    timer_->stop();
    return;
  }
  mc->y += fx * speed;
  // num counts the turns left; after the last one the clip runs on until it crosses its starting
  // height. With count 1, direction 1, bottom 5 and speed 2, the offsets are 2, 4, 5 (clamped), 3,
  // 1, 0.
  if (num <= 0 && (fx > 0 ? mc->y >= y : mc->y <= y)) {
    mc->y = y;
    ctx_.plot.zt = 1;
    timer_->stop();
  } else if (fx > 0 && mc->y >= y + bottom) {
    mc->y = y + bottom;
    fx = -1;
    --num;
  } else if (fx < 0 && mc->y <= y + top) {
    mc->y = y + top;
    fx = 1;
    --num;
  }
}

}  // namespace qm
