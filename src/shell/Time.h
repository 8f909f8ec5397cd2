// The play clock: seconds of actual play, shown on a clip with the text
// fields h, m and s. One per game instance (ctx.time).
#pragma once
#include <array>
#include <memory>

#include "runtime/Clip.h"
#include "runtime/Timer.h"

namespace qm {

class Stage;

class Time {
 public:
  explicit Time(Stage& stage);
  // Takes a display clip and listens to the 1000 ms timer.
  void attach(Clip* display);
  void startTime();
  void stopTime();
  void endTime();  // stop and stop listening (end of a play)
  bool running() const { return timer_->running(); }
  // Writes s into the clip's h, m and s fields; returns [hours, minutes, seconds].
  std::array<int, 3> showTime(Clip* display) const;

  int s = 0;  // play time in seconds

 private:
  std::shared_ptr<Timer> timer_;
  std::weak_ptr<Clip> mc_;
  uint64_t tickId_ = 0;
};

}  // namespace qm
