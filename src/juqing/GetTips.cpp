#include "juqing/GetTips.h"

#include "juqing/Party.h"
#include "shell/Ctx.h"
#include "shell/Main.h"
#include "world/Door.h"

namespace qm {

GetTips::GetTips(Ctx& ctx) : ctx_(ctx) {}

GetTips::~GetTips() {
  if (button_) {
    button_->off(frameId_);
    button_->removeFromParent();
  }
}

Clip* GetTips::mitiTips() const { return button_ && button_->parent() ? button_.get() : nullptr; }

void GetTips::addButton() {
  Clip* mc = ctx_.main.MC;
  button_ = ctx_.stage.instantiate("MitiTips");
  if (!button_ || !mc) return;
  button_->x = kX;
  button_->y = kY;
  mc->addChild(button_);
  story(ctx_).mitiTips = button_;
  frameId_ = button_->on(EventType::EnterFrame, [this](Event&) { watch(); });
}

// Every frame the button checks itself: gone from the screen, or the play
// left free exploration (it hides and stops checking).
void GetTips::watch() {
  if (!button_) return;
  if (!button_->parent()) {
    button_->off(frameId_);
    return;
  }
  if (ctx_.main.zt != 1) {
    button_->alpha = 0;
    button_->off(frameId_);
  }
}

void GetTips::show() {
  if (!ctx_.play) return;
  if (button_) {
    button_->off(frameId_);
    button_->removeFromParent();
    button_.reset();
    story(ctx_).mitiTips.reset();
  }
  const double zt = ctx_.main.zt;
  if (zt != 1 && zt != 0.9) return;
  Door& door = ctx_.play->door();
  const int d = door.door;
  if (d > 0 && d < Door::kSides && door.d[size_t(d)].state == 6) {
    addButton();
    return;
  }
  // The puzzles' first-look monologues are recorded by scene 4 (party care
  // and puzzle scenes); until that scene exists no puzzle offers a hint.
}

}  // namespace qm
