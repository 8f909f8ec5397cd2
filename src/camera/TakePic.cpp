/*
 * Takes one photo over several frames: the constructor only hooks a listener to the play screen,
 * and frame() then steps through pausing the play, shooting and waiting for the clip's end.
 * finish() hands the play state back and clears frameId_, which is what makes running() false.
 */
#include "camera/TakePic.h"

#include "assets/Library.h"
#include "camera/Camera.h"
#include "runtime/Capture.h"
#include "runtime/Jpeg.h"
#include "shell/Ctx.h"

namespace qm {

TakePic::TakePic(Ctx& ctx) : ctx_(ctx) {
  ctx.album.addPic = true;
  if (Clip* mc = ctx.main.MC) {
    // Held weakly because the play screen may go first, and then there is nothing left to unhook.
    listenOn_ = mc->weak_from_this();
    frameId_ = mc->on(EventType::EnterFrame, [this](Event&) { frame(); });
  }
}

TakePic::~TakePic() {
  if (auto l = listenOn_.lock()) l->off(frameId_);
  if (clip_) clip_->removeFromParent();
}

void TakePic::registerFrameScripts(Stage& st) {
  if (const SymbolDef* d = st.library() ? st.library()->symbol("TakePic") : nullptr)
    st.addFrameScript("TakePic", d->frames, [](Clip& c) { c.stop(); });
}

std::vector<uint8_t> TakePic::shoot(Ctx& ctx) {
  Clip* mc = ctx.main.MC;
  Clip* view = mc ? mc->clip("mc") : nullptr;
  if (!view || !ctx.capture) return {};
  std::optional<Bitmap> b = ctx.capture->capture(*view, kW, kH);
  return b ? encodeJpeg(*b, kQuality) : std::vector<uint8_t>{};
}

void TakePic::frame() {
  Clip* mc = ctx_.main.MC;
  if (!mc) return finish();
  if (step_ == 0) {
    step_ = 1;
    ctx_.takePic.zt = 1;
    returnZt_ = ctx_.main.zt;
    ctx_.main.zt = 0;
    clip_ = ctx_.stage.instantiate("TakePic");
    if (!clip_) clip_ = ctx_.stage.createEmptyClip();
    clip_->name = "TakePic";
    clip_->y = 50;
    clip_->mouseEnabled = clip_->mouseChildren = false;
    if (TextField* t = clip_->text("t")) {
      t->background = true;
      t->backgroundColor = 0x000000;
      t->backgroundAlpha = 1;
      t->setTextColor(0xFFFFFF);
      t->setText("拍照中...");
    }
    mc->addChild(clip_);
    clip_->gotoAndPlay(1);
    return;
  }
  if (step_ == 1) {
    step_ = 2;
    ctx_.takePic.zt = 2;
    std::vector<uint8_t> jpeg = shoot(ctx_);
    // With 24 photos already held the new one is dropped, while the sound and the clip carry on as
    // usual.
    if (!jpeg.empty() && int(ctx_.album.p.size()) < Camera::totalPic) ctx_.album.p.push_back(std::move(jpeg));
    ctx_.sounds.f_sound("photo");
  }
  // This is also tested on the shooting frame, so a one-frame clip finishes right there.
  if (clip_->currentFrame() >= clip_->totalFrames()) finish();
}

void TakePic::finish() {
  ctx_.takePic.zt = 0;
  // The saved state returns only while the play is still at 0, so a state set meanwhile by other
  // code stands.
  if (ctx_.main.zt == 0) ctx_.main.zt = returnZt_;
  if (clip_) clip_->removeFromParent();
  if (auto l = listenOn_.lock()) l->off(frameId_);
  listenOn_.reset();
  frameId_ = 0;
}

}  // namespace qm
