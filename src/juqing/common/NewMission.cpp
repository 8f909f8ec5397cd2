/*
 * Shows the new-objective badge and mirrors it in the shared ctx.newMission, where zt and mc say
 * whether a badge is up and which clip it is. Once the clip has left the stage, gone() turns true
 * and the owner can drop the object.
 */
#include "juqing/common/NewMission.h"

#include "item/Wpl.h"
#include "shell/Ctx.h"
#include "shell/Main.h"
#include "world/Map.h"

namespace qm {

NewMission::NewMission(Ctx& ctx) : ctx_(ctx) {
  clip_ = ctx.stage.instantiate("NewMission");
  ctx.newMission.zt = 1;
  ctx.newMission.mc = clip_.get();
  if (!clip_) return;
  if (TextField* t = clip_->text("t")) t->setText("有新任务!");
  clip_->x = 10;
  clip_->y = 110;
  release_ = clip_->on(EventType::Release, [this](Event&) {
    if (ctx_.main.zt == 1 && ctx_.play && !ctx_.play->wpl().itemTips) {
      ctx_.play->map().f_map();
      remove();
    }
  });
  if (ctx.game.MC) ctx.game.MC->addChild(clip_);
}

NewMission::~NewMission() { remove(); }

void NewMission::remove() {
  // A newer badge may already have registered its own clip; only the badge still registered may
  // clear the shared state.
  if (ctx_.newMission.mc == clip_.get()) {
    ctx_.newMission.zt = 0;
    ctx_.newMission.mc = nullptr;
  }
  if (clip_) {
    clip_->off(release_);
    clip_->removeFromParent();
  }
}

void NewMission::frame() {
  if (!clip_ || !clip_->parent()) return;
  // Setting the shared zt to 0 elsewhere is also enough to take the badge down at the next frame.
  if (!ctx_.main.begin || ctx_.main.zt == 7 || ctx_.newMission.zt == 0) {
    remove();
    return;
  }
  // In other states the badge is only hidden, so it comes back with free exploration.
  clip_->visible = ctx_.main.zt == 1;
}

}  // namespace qm
