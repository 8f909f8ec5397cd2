#include "shell/Hotspots.h"

#include "item/Item.h"
#include "item/Wpl.h"
#include "juqing/Plot.h"
#include "miti/Miti.h"
#include "shell/Ctx.h"
#include "shell/Main.h"
#include "world/Door.h"
#include "world/Room.h"

namespace qm {

namespace {
constexpr double kPad = 3;         // the outline stands this far off the thing
constexpr int kFadeFrames = 6;     // fading in, a fifth of a second
constexpr double kButtonX = 850, kButtonY = 25;  // in the title bar, right of the title

bool onScreen(const DisplayObject* o) {
  for (; o; o = o->parent())
    if (!o->visible) return false;
  return true;
}
}  // namespace

std::vector<Hotspot> releaseTargets(Ctx& ctx) {
  std::vector<Hotspot> out;
  Main* play = ctx.play;
  if (!play || !ctx.main.begin || ctx.main.zt != 1 || ctx.plot.now_plot != -1 || ctx.plot.showSelect ||
      ctx.item.showSelect || play->wpl().now_item != -1)
    return out;
  Stage& st = ctx.stage;
  double x = 0, y = 0;
  auto add = [&](DisplayObject* o, Rect box) {
    for (const Hotspot& h : out)
      if (h.clip == o) return;
    out.push_back({o, box});
  };
  // Turning and doors take the release's target: the pointer must reach them.
  for (const Room::TurnSpot& s : play->room().turnSpots())
    if (st.reachablePoint(*s.clip, x, y)) add(s.clip, s.clip->getBounds());
  if (Clip* layer = play->room().cameraLayer())
    for (auto& ch : layer->children())
      if (int n = play->room().doorSideOf(ch.get()); n && play->door().takesClick(n) && st.reachablePoint(*ch, x, y))
        add(ch.get(), ch->getBounds());
  // Items and puzzles test the point.
  for (auto& it : play->items())
    if (Clip* area = it->pickArea(); area && it->pickUp() != Item::PickUp::None && onScreen(area))
      add(area, area->getBounds());
  std::vector<DisplayObject*> clips;
  for (auto& m : play->miti()) m->clickTargets(clips);
  for (auto& p : play->plots()) p->clickTargets(clips);
  for (DisplayObject* o : clips)
    if (onScreen(o)) add(o, o->getBounds());
  // what a scene keeps for later only says "not now": no outline
  std::erase_if(out, [&](const Hotspot& h) {
    for (auto& p : play->plots())
      if (p->idleNow(*h.clip)) return true;
    return false;
  });
  return out;
}

void addFrame(Stage& stage, Clip& into, const std::string& prefix, Rect b) {
  auto put = [&](const std::string& sym, double x, double y, double sx, double sy) {
    if (auto c = stage.instantiate(sym)) {
      c->x = x, c->y = y, c->scaleX = sx, c->scaleY = sy;
      c->mouseEnabled = c->mouseChildren = false;
      into.addChild(c);
    }
  };
  put(prefix + "EdgeH", b.x, b.y, b.w, 1);
  put(prefix + "EdgeH", b.x, b.y + b.h, b.w, 1);
  put(prefix + "EdgeV", b.x, b.y, 1, b.h);
  put(prefix + "EdgeV", b.x + b.w, b.y, 1, b.h);
  put(prefix + "Corner", b.x, b.y, 1, 1);
  put(prefix + "Corner", b.x + b.w, b.y, -1, 1);
  put(prefix + "Corner", b.x, b.y + b.h, 1, -1);
  put(prefix + "Corner", b.x + b.w, b.y + b.h, -1, -1);
}

HotspotOutlines::HotspotOutlines(Ctx& ctx) : ctx_(ctx) {}

HotspotOutlines::~HotspotOutlines() { drop(); }

void HotspotOutlines::drop() {
  if (layer_) layer_->removeFromParent();
  layer_.reset();
  builtRoom_ = builtCam_ = -1;
}

void HotspotOutlines::hold(bool on) {
  if (on == held_) return;
  held_ = on;
  byButton_ = false;
  shownFrames_ = 0;
  if (on) build();
  else drop();
}

void HotspotOutlines::press(const Event& e) {
  Clip* mc = ctx_.main.MC;
  DisplayObject* b = mc ? mc->child(kButton) : nullptr;
  if (!b || !e.target || !(e.target == b || (b->asClip() && b->asClip()->contains(e.target)))) return;
  hold(true);
  byButton_ = true;
}

void HotspotOutlines::release() {
  if (byButton_) hold(false);
}

void HotspotOutlines::build() {
  drop();
  Clip* mc = ctx_.main.MC;
  if (!mc || !ctx_.play) return;
  layer_ = ctx_.stage.createEmptyClip();
  layer_->name = "hotspots";
  layer_->mouseEnabled = layer_->mouseChildren = false;
  for (const Hotspot& h : releaseTargets(ctx_)) {
    Rect b{h.box.x - kPad, h.box.y - kPad, h.box.w + 2 * kPad, h.box.h + 2 * kPad};
    // inside the view's area: a door at its edge is outlined along the edge
    Rect v{0, 50, double(Room::kViewW), double(Room::kViewH)};
    if (Clip* view = ctx_.play->room().viewClip()) v = Rect{view->x, view->y, double(Room::kViewW), double(Room::kViewH)};
    const double x0 = std::max(b.x, v.x + 2), y0 = std::max(b.y, v.y + 2);
    const double x1 = std::min(b.x + b.w, v.x + v.w - 2), y1 = std::min(b.y + b.h, v.y + v.h - 2);
    if (x1 <= x0 || y1 <= y0) continue;
    addFrame(ctx_.stage, *layer_, "Outline", Rect{x0, y0, x1 - x0, y1 - y0});
  }
  layer_->alpha = double(shownFrames_) / kFadeFrames;
  // over the view and its arrows, under the text band, the story panel and every overlay
  DisplayObject* fx = mc->child("fx");
  const int at = fx ? mc->childIndex(fx) + 1 : mc->numChildren();
  mc->addChildAt(layer_, at);
  builtRoom_ = ctx_.room.room, builtCam_ = ctx_.room.cam, builtZt_ = ctx_.main.zt;
}

void HotspotOutlines::frame() {
  Clip* mc = ctx_.main.MC;
  if (mc && ctx_.play && mc->symbolName() == "PlayScreen" && !mc->child(kButton))
    if (auto b = ctx_.stage.instantiate("HotspotsButton")) {
      b->name = kButton;
      b->x = kButtonX, b->y = kButtonY;
      // under the story panel and the overlays, like the other play buttons
      DisplayObject* below = mc->child("b_option");
      mc->addChildAt(b, below ? mc->childIndex(below) + 1 : mc->numChildren());
    }
  if (!held_) return;
  if (shownFrames_ < kFadeFrames) ++shownFrames_;
  // the view turned, an item was taken, a close-up opened: outline what is there now
  if (!layer_ || !layer_->parent() || ctx_.room.room != builtRoom_ || ctx_.room.cam != builtCam_ ||
      ctx_.main.zt != builtZt_ || ctx_.stage.frameCount() % 10 == 0)
    build();
  if (layer_) layer_->alpha = double(shownFrames_) / kFadeFrames;
}

}  // namespace qm
