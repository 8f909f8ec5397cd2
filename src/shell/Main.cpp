#include "shell/Main.h"

#include "assets/Library.h"
#include "shell/Ctx.h"

namespace qm {

Main::Main(Ctx& ctx) : ctx_(ctx) {
  ctx.main.zt = 1;
  ctx.main.ending = -1;
  ctx.main.t_t = 1;
  ctx.room = RoomFields{1, -2, 3, 3};
  std::string error;
  const Library* lib = ctx.stage.library();
  if (!lib || !tables_.load(lib->assetsRoot + "/world/rooms.json", &error)) ctx.log("no room tables: " + error);
  // Second-stage profile check; the scene list (71 scenes) has no modules yet.
  ctx.sl.s0_init_2(std::vector<int>(71, 0));
  if (Clip* mc = ctx.main.MC) {
    screen_ = std::static_pointer_cast<Clip>(mc->shared_from_this());
    if (TextField* note = mc->text("note")) note->setText("房间正在布置中……\n点击“返回菜单”回到主菜单。");
    releaseId_ = mc->on(EventType::Release, [this](Event& e) { onRelease(e); });
  }
  room_ = std::make_unique<Room>(ctx, tables_, roomHost_);
  room_->turn(false, nullptr, -1, -1, true, false);
  if (Clip* mc = ctx.main.MC) {
    // The clock and the console belong to the debug build.
    for (const char* name : {"gt_btn", "t_gt", "time_mc"})
      if (DisplayObject* o = mc->child(name)) o->visible = ctx.main.debug_mode;
    // The text lines let releases through to what lies beneath.
    for (const char* name : {"tt", "td", "s1", "s2", "s3", "s4"})
      if (DisplayObject* o = mc->child(name)) o->mouseEnabled = false;
  }
  ctx.time.attach(ctx.main.MC ? ctx.main.MC->clip("time_mc") : nullptr);
  ctx.time.s = 0;
  ctx.time.startTime();
  if (ctx.showWaiting) ctx.showWaiting();
  else ctx.main.begin = true;
}

Main::~Main() {
  if (auto s = screen_.lock()) s->off(releaseId_);
}

void Main::bgm() {
  if (room_) room_->bgm();
}

void Main::onRelease(Event& e) {
  auto s = screen_.lock();
  if (!s || !ctx_.main.begin) return;
  if (ctx_.main.zt == 1) {
    if (ctx_.main.t_t == 0) {
      for (const char* line : {"tt", "s1", "s2", "s3", "s4"})
        if (TextField* t = s->text(line)) t->setText("");
    } else {
      ctx_.main.t_t = 0;
    }
    room_->camTurn(e);
  }
  DisplayObject* back = s->child("t_back");
  if (ctx_.main.zt == 1 && back && back->hitTestPoint(ctx_.stage.mouseX(), ctx_.stage.mouseY(), false))
    ctx_.main.begin = false;
}

bool Main::frame() {
  if (auto s = screen_.lock())
    if (DisplayObject* fx = s->child("fx")) fx->visible = ctx_.main.zt == 1;
  if (ctx_.main.begin) {
    if (ctx_.main.zt == 0.9) ctx_.main.zt = 1;
    if (ctx_.main.zt == 3.9) ctx_.main.zt = 4;
  } else if (!ctx_.main.waiting) {
    endPlay();
    return false;
  }
  return true;
}

void Main::endPlay() {
  // A play left without an ending returns to the front menu; the waiting
  // screen's end starts the menu music.
  ctx_.main.begin = false;
  ctx_.game.gameMode = -1;
  ctx_.main.zt = 0;
  ctx_.time.endTime();
  if (ctx_.main.ending != 1) ctx_.sounds.f_bgm("clear");
  ctx_.sounds.f_sound("clear");
  ctx_.line.now_ending = -1;
  ctx_.game.zt = 0;
  if (Clip* top = ctx_.game.MC) {
    top->gotoAndStop(2);
    ctx_.main.MC = top->clip("mc");
  }
  if (ctx_.showWaiting) ctx_.showWaiting();
}

}  // namespace qm
