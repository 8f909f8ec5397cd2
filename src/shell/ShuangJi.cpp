#include "shell/ShuangJi.h"

#include "runtime/Stage.h"

namespace qm {

ShuangJi::ShuangJi(Stage& stage, ShuangJiFields& fields) : f_(fields), timer_(stage.createTimer(25)) {
  f_.zt = 1;
  timer_->onTick([this](Timer& tm) {
    ++t_;
    if (t_ > 10 || f_.zt != 1) {
      t_ = 0;
      if (f_.zt == 1) f_.zt = 0;  // a taken double click (2) is reset by the play controller
      tm.stop();
    }
  });
  timer_->start();
}

ShuangJi::~ShuangJi() {
  timer_->stop();
  timer_->clearTicks();
}

}  // namespace qm
