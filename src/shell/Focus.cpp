#include "shell/Focus.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "item/Wpl.h"
#include "miti/Miti.h"
#include "shell/Ctx.h"
#include "shell/Hotspots.h"
#include "shell/Main.h"
#include "shell/TopScreen.h"
#include "world/Room.h"

namespace qm {

namespace {
constexpr double kGrid = 10;         // sample spacing, stage units
constexpr double kRowBand = 18;      // centres this close in height read as one row
constexpr double kPanelArea = 0.4;   // a share of the stage this large is a backdrop
constexpr int kPanelHolds = 5;       // a clip holding this many targets is their panel
constexpr double kRingPad = 5;

bool onScreen(const DisplayObject* o) {
  if (!o || !o->onStage()) return false;
  for (; o; o = o->parent())
    if (!o->visible) return false;
  return true;
}

Point centre(const Rect& b) { return {b.x + b.w / 2, b.y + b.h / 2}; }

// A point of o's own shape, from the middle out (the pointer may pass it by).
bool shapePoint(const DisplayObject& o, double& px, double& py) {
  const Rect b = o.getBounds();
  const int n = 12;
  for (int iy = 0; iy <= n; ++iy)
    for (int ix = 0; ix <= n; ++ix) {
      const int ox = (ix % 2 ? 1 : -1) * ((ix + 1) / 2), oy = (iy % 2 ? 1 : -1) * ((iy + 1) / 2);
      const double x = b.x + b.w / 2 + ox * b.w / n, y = b.y + b.h / 2 + oy * b.h / n;
      if (o.hitTestPoint(x, y, true)) {
        px = x, py = y;
        return true;
      }
    }
  return false;
}

Rect onStageBox(Rect b) {
  const double x0 = std::max(0.0, b.x), y0 = std::max(0.0, b.y);
  const double x1 = std::min(Stage::kWidth, b.x + b.w), y1 = std::min(Stage::kHeight, b.y + b.h);
  return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}
}  // namespace

Focus::Focus(Ctx& ctx) : ctx_(ctx), outlines_(std::make_unique<HotspotOutlines>(ctx)) {
  Clip* root = ctx.stage.root().get();
  if (!root) return;
  ids_.push_back(root->on(EventType::Key, [this](Event& e) { onKey(e.key); }));
  ids_.push_back(root->on(EventType::KeyUp, [this](Event& e) { onKeyUp(e.key); }));
  ids_.push_back(root->on(EventType::EnterFrame, [this](Event&) { onFrame(); }));
  ids_.push_back(root->on(EventType::Press, [this](Event& e) {
    cached_ = false;
    outlines_->press(e);
  }));
  ids_.push_back(root->on(EventType::Release, [this](Event&) {
    cached_ = false;
    outlines_->release();
  }));
  ids_.push_back(root->on(EventType::Move, [this](Event& e) {
    // the mouse took over: the cursor steps aside until the next key
    if (e.stageX != clickX_ || e.stageY != clickY_) current_.reset();
  }));
}

Focus::~Focus() {
  if (auto root = ctx_.stage.root())
    for (ListenerId id : ids_) root->off(id);
  if (ring_) ring_->removeFromParent();
}

std::vector<Focus::Target> Focus::targets() {
  // Several keys within one frame (Tab, Tab, Enter) ask once; a click asks anew.
  if (cached_ && cacheFrame_ == ctx_.stage.frameCount()) return cache_;
  cache_ = find();
  cached_ = true;
  cacheFrame_ = ctx_.stage.frameCount();
  return cache_;
}

std::vector<Focus::Target> Focus::find() {
  std::vector<Target> out;
  Stage& st = ctx_.stage;
  Clip* mc = ctx_.main.MC;
  // A scene on show: its choices, or its line (a click anywhere goes on).
  if (ctx_.play && mc && ctx_.plot.now_plot != -1) {
    for (const char* name : {"s1", "s2", "s3", "s4"})
      if (TextField* s = ctx_.plot.showSelect ? mc->text(name) : nullptr; s && !s->text().empty()) {
        Rect b = s->getBounds();
        out.push_back({s, b, b.x + std::min(40.0, b.w / 2), b.y + b.h / 2});
      }
    if (!ctx_.plot.showSelect)
      if (TextField* td = mc->text("td")) {
        Rect b = td->getBounds();
        out.push_back({td, b, b.x + b.w / 2, b.y + b.h / 2});
      }
    if (!out.empty()) return out;
  }
  // What the pointer meets: each sample's target, counted for its nearest named ancestor.
  Clip* root = st.root().get();
  struct Seen {
    std::vector<Point> pts;
    size_t order;
  };
  std::map<DisplayObject*, Seen> seen;
  for (double y = kGrid / 2; y < Stage::kHeight; y += kGrid)
    for (double x = kGrid / 2; x < Stage::kWidth; x += kGrid) {
      DisplayObject* t = st.hitTarget(x, y);
      while (t && t != root && t->name.empty()) t = t->parent();
      if (!t || t == root) continue;
      auto [it, fresh] = seen.try_emplace(t, Seen{{}, seen.size()});
      it->second.pts.push_back({x, y});
    }
  Clip* view = ctx_.play ? ctx_.play->room().viewClip() : nullptr;
  Clip* layer = ctx_.play ? ctx_.play->room().cameraLayer() : nullptr;
  std::vector<DisplayObject*> found;
  for (auto& [o, s] : seen) {
    if (o == mc || o == ctx_.game.MC || o == view || o == layer) continue;
    const Rect b = o->getBounds();
    if (b.w * b.h > kPanelArea * Stage::kWidth * Stage::kHeight) continue;
    found.push_back(o);
  }
  for (DisplayObject* o : found) {
    const Clip* c = o->asClip();
    int holds = 0;
    for (DisplayObject* p : found) holds += c && p != o && c->contains(p);
    if (holds >= kPanelHolds) continue;
    const auto& pts = seen[o].pts;
    double sx = 0, sy = 0;
    for (const Point& p : pts) sx += p.x, sy += p.y;
    const Point m{sx / double(pts.size()), sy / double(pts.size())};
    Point best = pts[0];
    for (const Point& p : pts)
      if (std::hypot(p.x - m.x, p.y - m.y) < std::hypot(best.x - m.x, best.y - m.y)) best = p;
    out.push_back({o, onStageBox(o->getBounds()), best.x, best.y});
    // Named parts the pointer passes by (a code box's wheels) are tested by
    // their own code, shape by shape: each is a thing to click.
    if (c) {
      const Rect cb = c->getBounds();
      for (auto& part : c->children()) {
        const TextField* words = part->asText();
        // (a clip that takes no pointer is art of its parent, a slider's knob)
        if (part->name.empty() || (!words && !part->mouseEnabled) || (words && words->text().empty()) ||
            seen.count(part.get()) || !onScreen(part.get()))
          continue;
        const Rect pb = part->getBounds();
        double x = 0, y = 0;
        if (pb.w * pb.h <= 0 || pb.w * pb.h > cb.w * cb.h / 2 || !shapePoint(*part, x, y)) continue;
        out.push_back({part.get(), onStageBox(pb), x, y});
      }
    }
  }
  // Outside a play, the screens test their words by shape, also where the
  // pointer passes through them (the language entry of the start screen).
  Clip* screen = ctx_.game.zt == -3 ? ctx_.game.MC : mc;
  if (screen && !ctx_.play)
    for (auto& ch : screen->children())
      if (TextField* t = ch->asText(); t && !t->name.empty() && !t->text().empty() && onScreen(t) &&
                                       std::none_of(out.begin(), out.end(), [&](const Target& o) { return o.clip == t; })) {
        const Rect b = onStageBox(t->getBounds());
        out.push_back({t, b, b.x + b.w / 2, b.y + b.h / 2});
      }
  // A screen with nothing else to click takes a click anywhere (the title, a notice).
  if (out.empty() && screen && onScreen(screen)) out.push_back({screen, Rect{0, 0, Stage::kWidth, Stage::kHeight}, 450, 300});
  // An open close-up closes on a click in the view outside its panel: the view is a thing to click.
  if (view && ctx_.main.zt == 4)
    if (const int open = Miti::openCloseUp(ctx_); open >= 0 && size_t(open) < ctx_.play->miti().size()) {
      Clip* panel = ctx_.play->miti()[size_t(open)]->mainClip();
      const Rect vb{view->x, view->y, double(Room::kViewW), double(Room::kViewH)};
      bool placed = false;
      for (double y = vb.y + 30; y < vb.y + vb.h - 10 && !placed; y += kGrid)
        for (double x = vb.x + 10; x < vb.x + vb.w - 10 && !placed; x += kGrid)
          if (panel && !panel->hitTestPoint(x, y, true) && view->hitTestPoint(x, y, true)) {
            out.push_back({view, vb, x, y});
            placed = true;
          }
    }
  // In exploration, everything a release acts on, also what lies under another thing's hits.
  for (const Hotspot& h : releaseTargets(ctx_)) {
    if (std::any_of(out.begin(), out.end(), [&](const Target& t) { return t.clip == h.clip; })) continue;
    double x = 0, y = 0;
    if (!st.reachablePoint(*h.clip, x, y)) x = centre(h.box).x, y = centre(h.box).y;
    out.push_back({h.clip, onStageBox(h.box), x, y});
  }
  out.erase(std::remove_if(out.begin(), out.end(), [](const Target& t) { return t.box.w <= 0 || t.box.h <= 0; }),
            out.end());
  // Only the screen on top: what lies behind a dialog does not act.
  if (const TopScreen::Found top = TopScreen::find(ctx_); top.clip && top.row->modal)
    out.erase(std::remove_if(out.begin(), out.end(), [&](const Target& t) { return !top.clip->contains(t.clip); }),
              out.end());
  // Reading order: rows from the top, left to right within a row.
  std::sort(out.begin(), out.end(), [](const Target& a, const Target& b) { return centre(a.box).y < centre(b.box).y; });
  std::vector<Target> sorted;
  for (size_t i = 0; i < out.size();) {
    const double rowY = centre(out[i].box).y;
    size_t j = i;
    while (j < out.size() && centre(out[j].box).y - rowY <= kRowBand) ++j;
    std::vector<Target> row(out.begin() + long(i), out.begin() + long(j));
    std::stable_sort(row.begin(), row.end(),
                     [](const Target& a, const Target& b) { return centre(a.box).x < centre(b.box).x; });
    sorted.insert(sorted.end(), row.begin(), row.end());
    i = j;
  }
  return sorted;
}

bool Focus::currentIn(const std::vector<Target>& all, size_t& at) const {
  DisplayObject* c = current();
  for (size_t i = 0; c && i < all.size(); ++i)
    if (all[i].clip == c) {
      at = i;
      return true;
    }
  return false;
}

void Focus::select(const Target& t) {
  current_ = t.clip->weak_from_this();
  drawRing();
}

void Focus::step(int by) {
  auto all = targets();
  if (all.empty()) return;
  size_t at = 0;
  if (!currentIn(all, at)) {
    select(by > 0 ? all.front() : all.back());
    return;
  }
  const int n = int(all.size());
  select(all[size_t(((int(at) + by) % n + n) % n)]);
}

void Focus::go(double dx, double dy) {
  auto all = targets();
  if (all.empty()) return;
  size_t at = 0;
  if (!currentIn(all, at)) {
    select(all.front());
    return;
  }
  const Rect& from = all[at].box;
  const Point c = centre(from);
  // The nearest along the arrow; what lies off its line counts twice its offset,
  // and a thing beside the line is taken only when nothing lies ahead of it.
  const Target* best = nullptr;
  double bestScore = 0;
  for (int pass = 0; pass < 2 && !best; ++pass)
    for (const Target& t : all) {
      if (t.clip == all[at].clip) continue;
      const Point p = centre(t.box);
      const double along = (p.x - c.x) * dx + (p.y - c.y) * dy;
      const double across = std::abs((p.x - c.x) * dy - (p.y - c.y) * dx);
      // overlapping boxes in the arrow's direction still count as ahead
      const double edge = dx != 0 ? (dx > 0 ? t.box.x - (from.x + from.w) : from.x - (t.box.x + t.box.w))
                                  : (dy > 0 ? t.box.y - (from.y + from.h) : from.y - (t.box.y + t.box.h));
      if (along <= 1 || (pass == 0 && (edge < -std::min(from.w, from.h) / 2 || across > along * 2))) continue;
      const double score = along + 2 * across;
      if (!best || score < bestScore) best = &t, bestScore = score;
    }
  if (best) select(*best);
}

void Focus::click() {
  auto all = targets();
  if (all.empty()) return;
  size_t at = 0;
  if (!currentIn(all, at)) at = 0;
  const Target t = all[at];
  select(t);
  clickX_ = t.x, clickY_ = t.y;
  Stage& st = ctx_.stage;
  cached_ = false;
  st.pointerMove(t.x, t.y);
  st.pointerPress(t.x, t.y);
  st.pointerRelease(t.x, t.y);
}

void Focus::turnPage(int by) {
  if (!ctx_.play || !ctx_.main.MC) return;
  Clip* bar = ctx_.main.MC->clip("wpl");
  const int page = ctx_.play->wpl().page + by;
  DisplayObject* b = bar && page >= 1 && page <= Wpl::t_page ? bar->child("p" + std::to_string(page)) : nullptr;
  double x = 0, y = 0;
  if (!b || !onScreen(b) || !ctx_.stage.reachablePoint(*b, x, y)) return;
  clickX_ = x, clickY_ = y;
  cached_ = false;
  ctx_.stage.pointerMove(x, y);
  ctx_.stage.pointerPress(x, y);
  ctx_.stage.pointerRelease(x, y);
}

void Focus::onKey(const std::string& k) {
  if (k == "tab") step(1);
  else if (k == "backtab") step(-1);
  else if (k == "left") go(-1, 0);
  else if (k == "right") go(1, 0);
  else if (k == "up") go(0, -1);
  else if (k == "down") go(0, 1);
  else if (k == "enter" && ctx_.stage.focus()) TopScreen::confirm(ctx_);  // Enter in a text field confirms
  else if (k == "enter") click();
  else if (k == "pageup") turnPage(-1);
  else if (k == "pagedown") turnPage(1);
  else if (k == "space") outlines_->hold(true);
}

void Focus::onKeyUp(const std::string& k) {
  if (k == "space") outlines_->hold(false);
}

void Focus::drawRing() {
  DisplayObject* c = current();
  Clip* root = ctx_.stage.root().get();
  if (!c || !onScreen(c) || !root) {
    if (ring_) ring_->visible = false;
    return;
  }
  Rect b = onStageBox(c->getBounds());
  // padded, and kept on the stage so all four sides show
  const double x0 = std::max(2.0, b.x - kRingPad), y0 = std::max(2.0, b.y - kRingPad);
  const double x1 = std::min(Stage::kWidth - 2, b.x + b.w + kRingPad), y1 = std::min(Stage::kHeight - 2, b.y + b.h + kRingPad);
  b = {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
  if (ring_ && ring_->parent() == root && b.x == ringBox_.x && b.y == ringBox_.y && b.w == ringBox_.w &&
      b.h == ringBox_.h) {
    ring_->visible = true;
    if (root->childIndex(ring_.get()) != root->numChildren() - 1) root->setChildIndex(ring_.get(), root->numChildren() - 1);
    return;
  }
  if (ring_) ring_->removeFromParent();
  ring_ = ctx_.stage.createEmptyClip();
  ring_->name = "focus";
  ring_->mouseEnabled = ring_->mouseChildren = false;
  addFrame(ctx_.stage, *ring_, "Focus", b);
  ringBox_ = b;
  root->addChild(ring_);
}

bool Focus::actsAt(double px, double py) {
  Stage& st = ctx_.stage;
  Clip* mc = ctx_.main.MC;
  const TopScreen::Found top = TopScreen::find(ctx_);
  auto onTop = [&](const DisplayObject* o) { return !top.clip || !top.row->modal || top.clip->contains(o); };
  // a scene on show: its choices
  if (ctx_.play && mc && ctx_.plot.now_plot != -1 && ctx_.plot.showSelect) {
    for (const char* name : {"s1", "s2", "s3", "s4"})
      if (TextField* s = mc->text(name); s && !s->text().empty() && s->hitTestPoint(px, py, false)) return true;
    return false;
  }
  // what a release in exploration acts on, also under another thing's hits
  for (const Hotspot& h : releaseTargets(ctx_))
    if (h.clip->hitTestPoint(px, py, true) && onTop(h.clip)) return true;
  // what the pointer meets, counted for its nearest named ancestor
  Clip* root = st.root().get();
  DisplayObject* t = st.hitTarget(px, py);
  while (t && t != root && t->name.empty()) t = t->parent();
  if (!t || t == root || !onTop(t)) return false;
  Clip* view = ctx_.play ? ctx_.play->room().viewClip() : nullptr;
  Clip* layer = ctx_.play ? ctx_.play->room().cameraLayer() : nullptr;
  if (t == mc || t == ctx_.game.MC || t == view || t == layer || (top.clip == t && top.row->modal)) return false;
  const Rect b = t->getBounds();
  if (b.w * b.h > kPanelArea * Stage::kWidth * Stage::kHeight) return false;  // a backdrop
  if (const TextField* words = t->asText()) return words->input || !words->text().empty();
  // a panel holding many named things is their ground, not a thing to click
  if (const Clip* c = t->asClip()) {
    int named = 0;
    for (auto& ch : c->children()) named += !ch->name.empty() && ch->visible;
    if (named >= kPanelHolds * 2) return false;
  }
  return true;
}

void Focus::followPointer() {
  Stage& st = ctx_.stage;
  const bool hand = !ctx_.game.AND && !ctx_.main.waiting && actsAt(st.mouseX(), st.mouseY());
  st.setPointerShape(hand ? PointerShape::Hand : PointerShape::Arrow);
}

void Focus::onFrame() {
  outlines_->frame();
  followPointer();
  // A screen that opens with a default control puts the cursor there.
  const TopScreen::Found top = TopScreen::find(ctx_);
  if (top.clip != topSeen_.lock().get()) {
    topSeen_ = top.clip ? top.clip->weak_from_this() : std::weak_ptr<DisplayObject>();
    if (DisplayObject* d = top.row ? TopScreen::part(top, top.row->initial) : nullptr) current_ = d->weak_from_this();
  }
  drawRing();
}

}  // namespace qm
