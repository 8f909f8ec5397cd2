// The double-click detector of the inventory bar and the small map. After a
// first click a 275 ms window opens (11 ticks of 25 ms); a release that a
// consumer receives while the window is open is the second click.
#pragma once
#include <memory>

#include "runtime/Timer.h"

namespace qm {

class Stage;

// ShuangJi::zt: 0 idle, 1 window open, 2 a consumer took the double click.
struct ShuangJiFields {
  int zt = 0;
};

class ShuangJi {
 public:
  // Opens the window: zt becomes 1 and the 25 ms timer starts.
  ShuangJi(Stage& stage, ShuangJiFields& fields);
  ~ShuangJi();
  int t() const { return t_; }
  bool running() const { return timer_->running(); }

 private:
  ShuangJiFields& f_;
  std::shared_ptr<Timer> timer_;
  int t_ = 0;
};

}  // namespace qm
