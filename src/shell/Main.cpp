#include "shell/Main.h"

#include "shell/Ctx.h"

namespace qm {

Main::Main(Ctx& ctx) : ctx_(ctx) {
  ctx.main.begin = true;
  ctx.main.zt = 1;
  ctx.main.ending = -1;
  // Second-stage profile check; the scene list (71 scenes) has no modules yet.
  ctx.sl.s0_init_2(std::vector<int>(71, 0));
  if (Clip* mc = ctx.main.MC) {
    screen_ = std::static_pointer_cast<Clip>(mc->shared_from_this());
    if (TextField* note = mc->text("note")) note->setText("序章正在整理中……\n点击“返回菜单”回到主菜单。");
    releaseId_ = mc->on(EventType::Release, [this](Event& e) { onRelease(e); });
  }
}

Main::~Main() {
  if (auto s = screen_.lock()) s->off(releaseId_);
}

void Main::onRelease(Event&) {
  auto s = screen_.lock();
  if (!s || ctx_.main.zt != 1) return;
  DisplayObject* back = s->child("t_back");
  if (back && back->hitTestPoint(ctx_.stage.mouseX(), ctx_.stage.mouseY(), false)) ctx_.main.begin = false;
}

bool Main::frame() {
  if (ctx_.main.zt == 0.9) ctx_.main.zt = 1;
  if (!ctx_.main.begin) {
    endPlay();
    return false;
  }
  return true;
}

void Main::endPlay() {
  // A play left without an ending returns to the front menu.
  ctx_.sounds.f_sound("clear");
  ctx_.sounds.f_bgm("clear");
  ctx_.game.zt = 0;
  ctx_.main.zt = 0;
  if (Clip* top = ctx_.game.MC) {
    top->gotoAndStop(2);
    ctx_.main.MC = top->clip("mc");
  }
  ctx_.sounds.f_bgm("m_menu");
}

}  // namespace qm
