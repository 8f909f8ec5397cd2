/*
 * Shared machinery for the puzzles: it finds a puzzle's clips in the view on show, opens and
 * closes its close-up, and reports to the message line, doors and items. Clips are looked up by
 * name on each call and not kept, so a puzzle follows whichever view is current and has to expect
 * null. The play state drives the close-up: closeUpStep moves it from 1 to 4 on opening and back
 * to 1 on closing, and the target and point tests read it.
 */
#include "miti/Miti.h"

#include <algorithm>

#include "audio/Sounds.h"
#include "item/Item.h"
#include "item/Wpl.h"
#include "miti/Greeter.h"
#include "shell/Ctx.h"
#include "shell/Main.h"
#include "world/Door.h"
#include "world/Map.h"
#include "world/Room.h"

namespace qm {

Miti::Miti(Ctx& ctx, int i) : index(i), ctx_(ctx) {}

// Walks from MC to its "mc", the layer "r" and then the named child, giving null at the first
// missing step. For puzzle 16 and prefix "s_m" the child is "s_m16".
Clip* Miti::clipOf(const std::string& prefix) const {
  Clip* view = ctx_.main.MC ? ctx_.main.MC->clip("mc") : nullptr;
  Clip* layer = view ? view->clip("r") : nullptr;
  return layer ? layer->clip(prefix + std::to_string(index)) : nullptr;
}

std::vector<DisplayObject*> Miti::markTargets() const {
  std::vector<DisplayObject*> out;
  if (ctx_.main.zt != 1) return out;
  if (Clip* m = mainClip(); m && m->visible) {
    out.push_back(m);
    if (DisplayObject* inner = m->child("mc")) out.push_back(inner);
  }
  if (Clip* t = thirdClip()) out.push_back(t);
  return out;
}

// A release that does not concern this puzzle leaves now_miti as it was. In play state 4
// markTargets is empty, so the visible panel claims the release whatever its target.
void Miti::getMiti(const Event& e) {
  const double zt = ctx_.main.zt;
  Clip* m = mainClip();
  bool mine = false;
  for (DisplayObject* o : markTargets()) mine = mine || (e.target && e.target == o);
  if (zt == 4 && m && secondCopy() && m->visible) mine = true;
  if (mine) ctx_.miti.now_miti = index;
}

bool Miti::closeUpOpen() const {
  Clip* m = mainClip();
  return ctx_.main.zt == 4 && m && m->visible && secondCopy();
}

void Miti::showItem(Ctx& ctx) {
  if (ctx.main.zt == 7 || !ctx.play) return;
  const double x = ctx.main.MC ? ctx.main.MC->x : 0, y = ctx.main.MC ? ctx.main.MC->y : 0;
  for (auto& it : ctx.play->items()) {
    it->showItem();
    it->special(x, y);
  }
}

int Miti::openCloseUp(Ctx& ctx) {
  if (!ctx.play) return -1;
  for (auto& m : ctx.play->miti())
    if (m->closeUpOpen()) return m->index;
  return -1;
}

// closeUpStep and clickTargets both ask here, so the copy is listed under the same conditions in
// which a release can act on it.
Clip* Miti::openingCopy() const {
  Clip* s = secondCopy();
  if (!mainClip() || !s || ctx_.main.zt != 1 || heldItem() != -1 || !s->visible) return nullptr;
  return s;
}

void Miti::clickTargets(std::vector<DisplayObject*>& out) const {
  if (Clip* s = openingCopy()) out.push_back(s);
  // a marking release needs the pointer to reach the clip (its main clip counts for its "mc")
  double x = 0, y = 0;
  for (DisplayObject* o : markTargets()) {
    // The main clip and its "mc" both map to the main clip, and the find below keeps it from being
    // listed twice.
    DisplayObject* whole = o->parent() == mainClip() ? mainClip() : o;
    if (std::find(out.begin(), out.end(), whole) == out.end() && ctx_.stage.reachablePoint(*o, x, y))
      out.push_back(whole);
  }
}

Miti::CloseUp Miti::closeUpStep(double x, double y) {
  Clip* m = mainClip();
  Clip* s = secondCopy();
  if (!m || !s) return CloseUp::None;
  if (ctx_.main.zt == 1) {
    if (openingCopy() != s || !s->hitTestPoint(x, y, true)) return CloseUp::None;
    if (!canOpen()) {
      sayText(refusal());
      return CloseUp::Refused;
    }
    m->visible = true;
    // The panel and state 4 are set before the hook runs, so opened() already sees the close-up as
    // open.
    ctx_.main.zt = 4;
    opened();
    return CloseUp::Opened;
  }
  if (ctx_.main.zt == 4 && m->visible) {
    // Unless the key is hit, closing needs a point inside the room view and outside the panel; a
    // point beyond the view, or no view at all, leaves the panel open.
    Clip* view = ctx_.play ? ctx_.play->room().viewClip() : nullptr;
    // the panel's own 关闭 key closes it as a release outside it does
    if (!onCloseKey(x, y) && (!view || !view->hitTestPoint(x, y, true) || m->hitTestPoint(x, y, true))) return CloseUp::None;
    m->visible = false;
    ctx_.main.zt = 1;
    // Cleared before the hook, so that a message written by closed() stays on the line.
    clearMessage();
    closed();
    return CloseUp::Closed;
  }
  return CloseUp::None;
}

bool Miti::onCloseKey(double x, double y) const {
  Clip* m = mainClip();
  DisplayObject* key = m ? m->child("close") : nullptr;
  return ctx_.main.zt == 4 && m->visible && key && key->visible && key->hitTestPoint(x, y, true);
}

bool Miti::insidePanel(double x, double y) const {
  Clip* m = mainClip();
  return ctx_.main.zt == 4 && m && m->visible && m->hitTestPoint(x, y, true);
}

// Both ends of the range count, and where shapes overlap the lowest k wins.
int Miti::keyAt(Clip* parent, const std::string& prefix, int from, int to, double x, double y) {
  if (!parent) return -1;
  for (int k = from; k <= to; ++k)
    if (DisplayObject* key = parent->child(prefix + std::to_string(k)); key && key->hitTestPoint(x, y, true)) return k;
  return -1;
}

void Miti::eachCopy(const std::function<void(Clip&)>& draw) const {
  for (Clip* c : {mainClip(), secondCopy()})
    if (c) draw(*c);
}

// --- reporting

void Miti::say(int i) const {
  if (i >= 0 && size_t(i) < info.size()) sayText(info[size_t(i)]);
}

void Miti::sayText(const std::string& html) const {
  if (Clip* mc = ctx_.main.MC)
    if (TextField* tt = mc->text("tt")) tt->setHtmlText(html);
}

void Miti::clearMessage() const {
  if (Clip* mc = ctx_.main.MC)
    if (TextField* tt = mc->text("tt")) tt->setText("");
}

void Miti::sound(const std::string& key) const { ctx_.sounds.f_sound(key); }

void Miti::setDoorPair(int a, int b, int state) const {
  if (!ctx_.play) return;
  auto& d = ctx_.play->door().d;
  // Side 0 and numbers past the list are skipped, so a bad side never stops the other one from
  // being set.
  for (int side : {a, b})
    if (side > 0 && size_t(side) < d.size()) d[size_t(side)].state = state;
}

int Miti::doorState(int side) const {
  if (!ctx_.play) return -1;
  const auto& d = ctx_.play->door().d;
  return side > 0 && size_t(side) < d.size() ? d[size_t(side)].state : -1;
}

void Miti::wrongCode() const {
  sound("lock");
  say(0);
}

// --- items and the play

Item* Miti::item(int i) const {
  if (!ctx_.play || i < 0 || size_t(i) >= ctx_.play->items().size()) return nullptr;
  return ctx_.play->items()[size_t(i)].get();
}

Wpl* Miti::wpl() const { return ctx_.play ? &ctx_.play->wpl() : nullptr; }

int Miti::heldItem() const {
  Wpl* w = wpl();
  return w ? w->now_item : -1;
}

bool Miti::obtained(int i) const {
  Item* it = item(i);
  return it && it->get == 1;
}

void Miti::give(int i) const {
  if (Item* it = item(i)) it->gt();
}

void Miti::redrawView() const {
  if (ctx_.play) ctx_.play->room().turn();
}

bool Miti::visited(int r) const { return ctx_.play && ctx_.play->map().visited(r); }

int Miti::room() const { return ctx_.room.room; }

// The returned helper refers to the game's generator, so its draws advance that shared sequence.
Greeter Miti::greeter() const { return Greeter(ctx_.rng); }

MitiGeneric::MitiGeneric(Ctx& ctx, int i) : Miti(ctx, i) {
  name = "UndefinedGeneric Miti";
  info = {"UndefinedGeneric Miti Info"};
}

}  // namespace qm
