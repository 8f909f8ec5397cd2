// Repeating timers on the stage's virtual clock. A running timer is kept
// alive by the stage until it stops. Ticks fire between frames, every due
// tick in time order.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qm {

class Stage;

class Timer : public std::enable_shared_from_this<Timer> {
 public:
  using Tick = std::function<void(Timer&)>;
  Timer(Stage* stage, double delayMs, int repeatCount) : stage_(stage), delay_(delayMs), repeat_(repeatCount) {}

  double delay() const { return delay_; }
  // While running, the next tick comes delayMs after now (the current tick's
  // time when called from a tick handler).
  void setDelay(double delayMs);
  int repeatCount() const { return repeat_; }
  void setRepeatCount(int n) { repeat_ = n; }
  int currentCount() const { return count_; }
  bool running() const { return running_; }

  void start();
  void stop();
  void reset();  // stop and count back to 0

  uint64_t onTick(Tick fn);
  void offTick(uint64_t id);
  void clearTicks() { ticks_.clear(); }

 private:
  friend class Stage;
  void fire();
  Stage* stage_;
  double delay_;
  int repeat_;  // 0: forever
  int count_ = 0;
  bool running_ = false;
  int64_t due_ = 0;     // microseconds
  uint64_t order_ = 0;  // start order, breaks ties
  std::vector<std::pair<uint64_t, Tick>> ticks_;
};

}  // namespace qm
