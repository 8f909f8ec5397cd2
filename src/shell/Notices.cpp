/*
 * Shows a notice clip over the top clip and takes it away again through one listener. A
 * constructor instantiates the clip by symbol, listen adds it and registers the handler, and close
 * undoes both.
 */
#include "shell/Notices.h"

#include "shell/Ctx.h"

namespace qm {

TopNotice::TopNotice(Ctx& ctx, const std::string& symbol) : ctx_(ctx) {
  clip_ = ctx.stage.instantiate(symbol);
  if (clip_) clip_->name = symbol;
}

bool TopNotice::listen(EventType type, Listener fn) {
  Clip* top = ctx_.game.MC;
  if (!clip_ || !top) return false;
  top->addChild(clip_);
  top_ = top->weak_from_this();
  id_ = top->on(type, std::move(fn));
  return true;
}

// Runs from the handler and again from the destructor; resetting top_ keeps the second run from
// removing the listener twice.
void TopNotice::close() {
  if (auto t = top_.lock()) t->off(id_);
  top_.reset();
  if (clip_) clip_->removeFromParent();
}

TipsUnAutoMove::TipsUnAutoMove(Ctx& ctx) : TopNotice(ctx, "TipsUnAutoMove") {
  if (listen(EventType::Press, [this](Event&) { close(); })) ctx.sounds.f_sound("off");
}

TipsForHouRiTan::TipsForHouRiTan(Ctx& ctx) : TopNotice(ctx, "TipsForHouRiTan") {
  if (clip_)
    if (TextField* note = clip_->text("note")) note->setText("通关三个主线结局后可开启“后日谈”。");
  listen(EventType::Release, [this](Event&) {
    DisplayObject* back = clip_->child("back");
    if (back && back->hitTestPoint(ctx_.stage.mouseX(), ctx_.stage.mouseY(), true)) {
      ctx_.game.zt = 0;
      close();
    }
  });
}

}  // namespace qm
