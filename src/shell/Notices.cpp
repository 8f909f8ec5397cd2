#include "shell/Notices.h"

#include "shell/Ctx.h"

namespace qm {

TipsUnAutoMove::TipsUnAutoMove(Ctx& ctx) : ctx_(ctx) {
  clip_ = ctx.stage.instantiate("TipsUnAutoMove");
  Clip* top = ctx.game.MC;
  if (!clip_ || !top) return;
  clip_->name = "TipsUnAutoMove";
  top->addChild(clip_);
  top_ = top->weak_from_this();
  ctx.sounds.f_sound("off");
  pressId_ = top->on(EventType::Press, [this](Event&) { close(); });
}

TipsUnAutoMove::~TipsUnAutoMove() { close(); }

void TipsUnAutoMove::close() {
  if (auto t = top_.lock()) t->off(pressId_);
  top_.reset();
  if (clip_) clip_->removeFromParent();
}

TipsForHouRiTan::TipsForHouRiTan(Ctx& ctx) : ctx_(ctx) {
  clip_ = ctx.stage.instantiate("TipsForHouRiTan");
  Clip* top = ctx.game.MC;
  if (!clip_ || !top) return;
  clip_->name = "TipsForHouRiTan";
  if (TextField* note = clip_->text("note")) note->setText("通关三个主线结局后可开启“后日谈”。");
  top->addChild(clip_);
  top_ = top->weak_from_this();
  releaseId_ = top->on(EventType::Release, [this](Event&) {
    DisplayObject* back = clip_->child("back");
    if (back && back->hitTestPoint(ctx_.stage.mouseX(), ctx_.stage.mouseY(), true)) {
      ctx_.game.zt = 0;
      close();
    }
  });
}

TipsForHouRiTan::~TipsForHouRiTan() { close(); }

void TipsForHouRiTan::close() {
  if (auto t = top_.lock()) t->off(releaseId_);
  top_.reset();
  if (clip_) clip_->removeFromParent();
}

}  // namespace qm
