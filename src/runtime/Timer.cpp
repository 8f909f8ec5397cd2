/*
 * Keeps a timer's due time in whole microseconds and its place on the stage in step with running_;
 * fire() advances the due time, then calls the handlers.
 */
#include "runtime/Timer.h"

#include <algorithm>
#include <cmath>

#include "runtime/Stage.h"

namespace qm {

namespace {
// At least 1, so a zero or negative delay still moves due_ forward.
int64_t toUs(double ms) { return std::max<int64_t>(1, std::llround(ms * 1000.0)); }
}  // namespace

void Timer::setDelay(double ms) {
  delay_ = ms;
  if (running_) due_ = stage_->nowUs() + toUs(ms);
}

void Timer::start() {
  if (running_) return;
  running_ = true;
  due_ = stage_->nowUs() + toUs(delay_);
  order_ = stage_->nextTimerOrder();
  stage_->registerTimer(shared_from_this());
}

void Timer::stop() {
  if (!running_) return;
  running_ = false;
  stage_->unregisterTimer(this);
}

void Timer::reset() {
  stop();
  count_ = 0;
}

uint64_t Timer::onTick(Tick fn) {
  static uint64_t next = 1;
  ticks_.push_back({next, std::move(fn)});
  return next++;
}

void Timer::offTick(uint64_t id) {
  ticks_.erase(std::remove_if(ticks_.begin(), ticks_.end(), [id](auto& t) { return t.first == id; }), ticks_.end());
}

void Timer::fire() {
  // Holds the timer alive if stop() or a handler drops the last other reference.
  auto self = shared_from_this();
  ++count_;
  // Counts from the previous due time, not from now, so late ticks do not add up to drift.
  due_ += toUs(delay_);
  bool last = repeat_ > 0 && count_ >= repeat_;
  if (last) stop();
  std::vector<uint64_t> ids;
  for (auto& t : ticks_) ids.push_back(t.first);
  // Going by copied ids lets handlers add or remove others: removed ones are skipped, new ones
  // wait for the next tick.
  for (uint64_t id : ids) {
    auto it = std::find_if(ticks_.begin(), ticks_.end(), [id](auto& t) { return t.first == id; });
    if (it == ticks_.end()) continue;
    Tick fn = it->second;
    fn(*this);
  }
}

}  // namespace qm
