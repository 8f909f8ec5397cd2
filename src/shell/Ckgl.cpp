/*
 * Two overlay panels opened on the main clip and closed by releasing on t_back; the first also
 * stops the time while it is up.
 */
#include "shell/Ckgl.h"

#include "shell/Ctx.h"
#include "shell/Main.h"
#include "world/Door.h"

namespace qm {

Ckgl::Ckgl(Ctx& ctx) : Overlay(ctx, "Ckgl") {
  ctx.time.stopTime();
  open(ctx.main.MC, clip_.get());
  if (ctx.game.zt == 1) {
    ctx.main.zt = 0;
    if (Clip* mc = ctx.main.MC)
      if (TextField* tt = mc->text("tt")) tt->setText("");
    if (ctx.play) ctx.play->door().door = -1;
  }
}

void Ckgl::onRelease(Event&) {
  if (!hit("t_back", false)) return;
  ctx_.time.startTime();
  // With game.zt at 1, main.zt goes from the 0 set on opening to 0.9; otherwise game.zt itself
  // returns to 0.
  if (ctx_.game.zt == 1)
    ctx_.main.zt = 0.9;
  else
    ctx_.game.zt = 0;
  close();
}

PlaceholderPanel::PlaceholderPanel(Ctx& ctx, const std::string& title, const std::string& note,
                                   std::function<void()> onBack)
    : Overlay(ctx, "PlaceholderPanel"), onBack_(std::move(onBack)) {
  if (TextField* t = clip_->text("title")) t->setText(title);
  if (TextField* t = clip_->text("note")) t->setText(note);
  open(ctx.main.MC, clip_.get());
}

void PlaceholderPanel::onRelease(Event&) {
  if (!hit("t_back", false)) return;
  close();
  // An empty onBack_ is allowed; calling it unchecked would throw.
  if (onBack_) onBack_();
}

}  // namespace qm
