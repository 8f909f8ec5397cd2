// A vertical shake of a clip: down to start + bottom, up to start + top,
// `count` reversals, then back to the start (ctx.plot.zt 2 while it runs).
#pragma once
#include <memory>

#include "runtime/Clip.h"
#include "runtime/Timer.h"

namespace qm {

struct Ctx;

class Shake {
 public:
  // direction 1 starts down, -1 up; speed in units per tick; interval in ms.
  Shake(Ctx& ctx, DisplayObject* mc, int count, int direction, double bottom, double top, double speed,
        double intervalMs);
  ~Shake();
  bool running() const { return timer_ && timer_->running(); }

 private:
  void tick();
  Ctx& ctx_;
  std::weak_ptr<DisplayObject> mc_;
  double x = 0, y = 0;
  int num, fx;
  double bottom, top, speed;
  std::shared_ptr<Timer> timer_;
};

}  // namespace qm
