/*
 * Counts play time by a timer that adds one to s per tick, and shows it as hours, minutes and
 * seconds. The count grows only between attach() and endTime(), while the timer runs; stopTime()
 * keeps the listener, so startTime() resumes from the same s.
 */
#include "shell/Time.h"

#include <string>

#include "runtime/Stage.h"

namespace qm {

namespace {
std::string twoDigits(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }
}  // namespace

Time::Time(Stage& stage) : timer_(stage.createTimer(1000)) {}

void Time::attach(Clip* display) {
  mc_ = display ? std::static_pointer_cast<Clip>(display->shared_from_this()) : nullptr;
  // Without this a second attach would count every second twice.
  if (tickId_) timer_->offTick(tickId_);
  tickId_ = timer_->onTick([this](Timer&) {
    ++s;
    showTime(mc_.lock().get());
  });
}

void Time::startTime() { timer_->start(); }
void Time::stopTime() { timer_->stop(); }

void Time::endTime() {
  timer_->stop();
  if (tickId_) timer_->offTick(tickId_);
  tickId_ = 0;
}

std::array<int, 3> Time::showTime(Clip* display) const {
  // 3725 seconds give 1, 2 and 5, shown as 01, 02 and 05.
  std::array<int, 3> hms{s / 3600, (s / 60) % 60, s % 60};
  if (display) {
    const char* names[] = {"h", "m", "s"};
    for (int i = 0; i < 3; ++i)
      if (TextField* t = display->text(names[i])) t->setText(twoDigits(hms[size_t(i)]));
  }
  return hms;
}

}  // namespace qm
