/*
 * Drives the passage from one timer, each tick scaling the view clip by 1.1 and shifting it so
 * that the door keeps its place on screen. State 1 zooms in until the scale passes 3; the same
 * tick then moves the player, redraws and presets a zoom on the partner door, which state 2 undoes
 * step by step. The play state is set again only once the scale is back at 1. The jolt at the end
 * works apart from this and must live for two ticks.
 */
#include "world/Gd.h"

#include <cmath>

#include "juqing/Party.h"
#include "shell/Ctx.h"
#include "shell/Main.h"
#include "world/Door.h"
#include "world/Room.h"

namespace qm {

namespace {
Clip* child(Ctx& ctx, const char* name) { return ctx.main.MC ? ctx.main.MC->clip(name) : nullptr; }
}  // namespace

Gd::Gd(Ctx& ctx, Room& room, Door& door) : ctx_(ctx), room_(room), door_(door) {
  timer_ = ctx.stage.createTimer(kInMs);
  timer_->onTick([this](Timer&) { tick(); });
}

Gd::~Gd() {
  timer_->stop();
  timer_->clearTicks();
}

// Half the size from the bounds is added to the door's own x and y, so the result is the middle
// for art that starts at its origin.
Point Gd::doorCentre(int side) const {
  Clip* layer = room_.cameraLayer();
  DisplayObject* d = layer ? layer->child("d" + std::to_string(side)) : nullptr;
  if (!d) return {Room::kViewW / 2.0, Room::kViewH / 2.0};
  Rect b = d->getBounds(layer);
  return {d->x + b.w / 2, d->y + b.h / 2};
}

void Gd::f_gd(int d1, int d2) {
  if (ctx_.gd.zt != 0) return;
  ctx_.gd.zt = 1;
  d1_ = d1, d2_ = d2;
  const DoorRow& r1 = door_.d[size_t(d1)];
  ctx_.log("door", "side " + std::to_string(d1) + " from room " + std::to_string(ctx_.room.room) + " to room " +
                       std::to_string(r1.room) + " view " + std::to_string(r1.view));
  if (Clip* bg = child(ctx_, "bg")) {
    if (r1.flash == 1 || r1.flash == 3) bg->colorTransform = ColorTransform::tint(0x990000);
    if (r1.flash == 2) bg->colorTransform = ColorTransform::tint(0xFFFFFF);
    bg->alpha = 0;
  }
  if (Clip* fx = child(ctx_, "fx")) fx->alpha = 0;
  Point c = doorCentre(d1);
  tx_ = c.x, ty_ = c.y;
  // The kind comes from the partner's row, here for sounds that open the passage and again in
  // tick() for those heard on arrival.
  const std::string& kind = door_.d[size_t(d2)].kind;
  if (kind == "3") ctx_.sounds.f_sound("lift");
  if (kind == "5") ctx_.sounds.f_sound("window");
  if (kind == "6") ctx_.sounds.f_sound("走楼梯");
  timer_->setDelay(kInMs);
  timer_->start();
}

void Gd::zoomInStep(bool flash) {
  Clip* v = room_.viewClip();
  if (!v) return;
  v->scaleX *= 1.1;
  v->scaleY *= 1.1;
  // tx_ is the door's offset at the current scale, so a tenth of it cancels the drift of this
  // step. With tx_ at 200 the clip moves 20 left and tx_ becomes 220.
  v->x -= std::trunc(0.1 * tx_);
  v->y -= std::trunc(0.1 * ty_);
  tx_ *= 1.1;
  ty_ *= 1.1;
  if (flash)
    if (Clip* bg = child(ctx_, "bg")) bg->alpha += 0.1;
}

void Gd::tick() {
  Clip* v = room_.viewClip();
  if (!v) {
    timer_->stop();
    ctx_.gd.zt = 0;
    return;
  }
  if (ctx_.gd.zt == 1) {
    zoomInStep(true);
  } else {
    v->scaleX /= 1.1;
    v->scaleY /= 1.1;
    v->x += std::trunc(tx_ - tx_ / 1.1);
    v->y += std::trunc(ty_ - ty_ / 1.1);
    tx_ /= 1.1;
    ty_ /= 1.1;
  }
  if (ctx_.gd.zt == 1 && v->scaleX > 3) {
    ctx_.gd.zt = 2;
    const DoorRow& r1 = door_.d[size_t(d1_)];
    ctx_.room.s_cam = ctx_.room.cam;
    ctx_.room.floor = r1.floor;
    ctx_.room.room = r1.room;
    ctx_.room.cam = r1.view;
    v->scaleX = v->scaleY = 1;
    v->x = kHomeX, v->y = kHomeY;
    room_.turn();
    const std::string& kind = door_.d[size_t(d2_)].kind;
    if (kind == "1") ctx_.sounds.f_sound("door1");
    if (kind == "2") ctx_.sounds.f_sound("door2");
    if (kind == "4") ctx_.sounds.f_sound("lift_bell");
    Clip* jq = child(ctx_, "jq");
    if (!jq || jq->currentFrame() == 1) room_.bgm();
    timer_->setDelay(kOutMs);
    // Needs the redraw above, because the partner door is looked up in the new view's camera
    // layer. The loop below takes eight steps, to about 2.14, and eight ticks divide them away.
    Point c = doorCentre(d2_);
    tx_ = c.x, ty_ = c.y;
    while (v->scaleX < 2) zoomInStep(false);
    if (Clip* bg = child(ctx_, "bg")) bg->alpha = 0;
  } else if (ctx_.gd.zt == 2 && std::abs(v->scaleX - 1) < 1e-9) {
    // Back home exactly: the truncated moves may leave a unit of drift.
    v->scaleX = v->scaleY = 1;
    v->x = kHomeX, v->y = kHomeY;
    ctx_.gd.zt = 0;
    timer_->stop();
    Clip* fx = child(ctx_, "fx");
    if (fx) fx->alpha = 1;
    if (Clip* bg = child(ctx_, "bg")) {
      bg->colorTransform = ColorTransform{};
      bg->alpha = 0;
    }
    // A current plot in state 3 goes to state 1 and main.zt is left alone; otherwise play resumes
    // as an automatic walk (3) or free exploration (1).
    if (ctx_.plot.now_plot != -1 && ctx_.plot.zt == 3) {
      ctx_.plot.zt = 1;
      if (fx) fx->alpha = 0;
    } else if (ctx_.moveAi.zt != 0) {
      ctx_.main.zt = 3;
    } else {
      ctx_.main.zt = 1;
    }
  }
}

Rock::Rock(Ctx& ctx, double intervalMs) : ctx_(ctx) {
  Clip* view = ctx.main.MC ? ctx.main.MC->clip("mc") : nullptr;
  Clip* layer = view ? view->clip("r") : nullptr;
  // A Rock destroyed between its two ticks leaves the layer lowered, so a new one starts from 0.
  if (layer) layer->y = 0;
  if (ctx.main.zt == 1 && ctx.play) ctx.play->party().f_change(ctx.line.line_index, 0.1);
  timer_ = ctx.stage.createTimer(intervalMs);
  timer_->onTick([this](Timer& t) {
    Clip* v = ctx_.main.MC ? ctx_.main.MC->clip("mc") : nullptr;
    Clip* r = v ? v->clip("r") : nullptr;
    if (t.currentCount() == 1) {
      if (r) r->y += 20;
    } else {
      if (r) r->y = 0;
      t.stop();
    }
  });
  timer_->start();
}

Rock::~Rock() {
  timer_->stop();
  timer_->clearTicks();
}

}  // namespace qm
