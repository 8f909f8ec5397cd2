/*
 * Covers the top clip and runs a single frame handler until the cover's last frame, then hands
 * control on according to game.zt. The constructor drops main.begin and raises main.waiting;
 * frame() lowers waiting again and, when a play starts, sets begin.
 */
#include "shell/Waiting.h"

#include "shell/Ctx.h"

namespace qm {

Waiting::Waiting(Ctx& ctx, std::function<void()> onRoomMusic) : ctx_(ctx), roomMusic_(std::move(onRoomMusic)) {
  ctx.main.begin = false;
  ctx.main.zt = 0;
  ctx.main.waiting = true;
  if (ctx.line.now_ending != 1) ctx.sounds.f_bgm("clear");
  clip_ = ctx.stage.instantiate("Waiting");
  if (!clip_) clip_ = ctx.stage.createEmptyClip();
  clip_->name = "Waiting";
  if (ctx.game.MC) ctx.game.MC->addChild(clip_);
  // For a draw from 0 up to below 1 this picks a frame from 1 to 7; 0.5 gives 1 + 3 = 4.
  if (Clip* pics = clip_->clip("mc")) pics->gotoAndStop(1 + int(ctx.rng.uniform() * 7));
  // At a play's end the credits or the score table already stand beneath: an
  // opaque backing keeps them from showing through the cover's fade-in; it
  // fades out with the cover.
  if (ctx.game.zt == 3 || ctx.game.zt == 4)
    if (auto backing = ctx.stage.instantiate("WaitingCover")) {
      backing->name = "backing";
      backing->mouseEnabled = backing->mouseChildren = false;
      backing_ = backing.get();
      clip_->addChildAt(backing, 0);
    }
  frameId_ = clip_->on(EventType::EnterFrame, [this](Event&) { frame(); });
  clip_->gotoAndPlay(1);
}

Waiting::~Waiting() {
  if (clip_) {
    clip_->off(frameId_);
    clip_->removeFromParent();
  }
}

void Waiting::frame() {
  if (backing_ && !done_) {
    const int f = clip_->currentFrame(), last = clip_->totalFrames();
    // With 40 frames, frame 34 gives 6/6, frame 37 gives 3/6 and the last gives 0, so there is no
    // jump where the fade starts.
    backing_->alpha = f < kFadeOut ? 1 : double(last - f) / (last - kFadeOut);
  }
  if (done_ || clip_->currentFrame() < clip_->totalFrames()) return;
  done_ = true;
  if (ctx_.game.zt == 1) {
    Clip* jq = ctx_.main.MC ? ctx_.main.MC->clip("jq") : nullptr;
    // When jq is present and past frame 1, neither the room music nor main.zt is touched here;
    // begin is still set.
    if (!jq || jq->currentFrame() == 1) {
      if (roomMusic_) roomMusic_();
      ctx_.main.zt = 1;
    }
    ctx_.main.begin = true;
  } else if (ctx_.game.zt == 0) {
    ctx_.sounds.f_bgm("m_menu");
  }
  clip_->off(frameId_);
  clip_->removeFromParent();
  ctx_.main.waiting = false;
}

}  // namespace qm
