/*
 * Carries an item from the world to the inventory: it finds the clip at the item's place in the
 * current view, draws or hides it, tests releases against it, marks it obtained and combines it
 * with another item. Place lookup comes first, because for a place list it records the matching
 * room place in p_index, which the drawing, pick-up and counting steps then read. The inventory
 * and the other items are reached through ctx_.play, and the lookup helpers return nullptr while
 * there is no play. States count from 1, so state n has its texts at entry n - 1.
 */
#include "item/Item.h"

#include <algorithm>

#include "item/ItemTexts.h"
#include "item/ShanGuang.h"
#include "item/Wpl.h"
#include "shell/Ctx.h"
#include "shell/Main.h"
#include "world/Room.h"

namespace qm {

namespace {
const std::string kOutOfReach = "太高了，够不到……";
const std::string kNone;

// Lets a multi-place count start from an unset `re`: a JSON null reads as 0, so the first units
// are added to 0.
int asInt(const nlohmann::json& v) { return v.is_number() ? v.get<int>() : 0; }
}  // namespace

bool ZuheSpec::contains(int t) const { return std::find(target.begin(), target.end(), t) != target.end(); }

std::string obtainMessage(const std::string& name) { return "得到<font color='#00ff00'>【" + name + "】</font>。"; }

void showEmblem(Clip* picture, int frame) {
  Clip* state = picture ? picture->clip("mc") : nullptr;
  Clip* holder = state ? state->clip("mc") : nullptr;
  if (!holder) return;
  for (const char* part : {"dw", "color"})
    if (Clip* c = holder->clip(part)) c->gotoAndStop(frame);
}

Item::Item(Ctx& ctx, int i) : index(i), ctx_(ctx) {
  if (const ItemText* t = itemText(i)) {
    name.assign(t->name.begin(), t->name.end());
    info.assign(t->info.begin(), t->info.end());
  }
}

// A state outside the list yields the shared empty string, so the reference is valid for any
// state; one into the list lasts only until setName resizes it.
const std::string& Item::nameOf(int state) const {
  return state >= 1 && size_t(state) <= name.size() ? name[size_t(state - 1)] : kNone;
}
const std::string& Item::infoOf(int state) const {
  return state >= 1 && size_t(state) <= info.size() ? info[size_t(state - 1)] : kNone;
}
void Item::setName(int state, std::string s) {
  if (state < 1) return;
  if (name.size() < size_t(state)) name.resize(size_t(state));
  name[size_t(state - 1)] = std::move(s);
}
void Item::setInfo(int state, std::string s) {
  if (state < 1) return;
  if (info.size() < size_t(state)) info.resize(size_t(state));
  info[size_t(state - 1)] = std::move(s);
}

void Item::placeList(std::vector<ItemPlace> places, std::vector<int> units) {
  p = std::move(places);
  multi = true;
  p_index = 0;
  get_arr = std::move(units);
  // A short units list is padded with 0, so get_arr and re_arr both have one entry per place and
  // p_index fits either.
  get_arr.resize(p.size(), 0);
  re_arr.assign(p.size(), 0);
}

bool Item::placeCollected() const {
  return multi && p_index >= 0 && size_t(p_index) < re_arr.size() && re_arr[size_t(p_index)] != 0;
}

// --- helpers

Wpl* Item::wpl() const { return ctx_.play ? &ctx_.play->wpl() : nullptr; }
Item* Item::item(int i) const {
  if (!ctx_.play || i < 0 || size_t(i) >= ctx_.play->items().size()) return nullptr;
  return ctx_.play->items()[size_t(i)].get();
}
Clip* Item::screen() const { return ctx_.main.MC; }
void Item::message(const std::string& html) const {
  if (Clip* mc = screen())
    if (TextField* tt = mc->text("tt")) tt->setHtmlText(html);
}
Clip* Item::viewedPicture() const {
  Wpl* w = wpl();
  if (!w || ctx_.main.zt != 2 || w->ck_item != index) return nullptr;
  return w->viewPicture();
}
Clip* Item::viewedState() const {
  Clip* pic = viewedPicture();
  return pic ? pic->clip("mc") : nullptr;
}
Clip* Item::slotPicture() const {
  Wpl* w = wpl();
  return w ? w->slotShowing(index) : nullptr;
}
const ItemPlace* Item::resolvedPlace() const {
  if (p.empty()) return nullptr;
  if (!multi) return &p[0];
  return p_index >= 0 && size_t(p_index) < p.size() ? &p[size_t(p_index)] : nullptr;
}

// --- places

Clip* Item::resolve(const ItemPlace& pl, bool secondCopy) {
  Clip* layer = ctx_.play ? ctx_.play->room().cameraLayer() : nullptr;
  if (!layer) return nullptr;
  const std::string last = "mc" + std::to_string(pl.holder);
  // A room place counts only while its room is current; a named place ignores the room and depends
  // on its clips being present.
  if (!pl.named()) return pl.room == ctx_.room.room ? layer->clip(last) : nullptr;
  auto walk = [&](Clip* from) -> Clip* {
    for (size_t i = 1; from && i < pl.path.size(); ++i) from = from->clip(pl.path[i]);
    return from ? from->clip(last) : nullptr;
  };
  Clip* found = walk(layer->clip(pl.path[0]));
  // The "s_" twin differs only in the first path step; if any step under it is missing, the plain
  // clip found above stays the answer.
  if (secondCopy)
    if (Clip* copy = walk(layer->clip("s_" + pl.path[0]))) found = copy;
  return found;
}

Clip* Item::getPath(bool secondCopy) {
  if (p.empty()) return nullptr;
  if (!multi) return resolve(p[0], secondCopy);
  Clip* found = nullptr;
  // The first place in the current room ends the search and sets p_index. Named places do not end
  // it, so without a room match the last one found wins.
  for (size_t i = 0; i < p.size(); ++i) {
    if (!p[i].named()) {
      if (p[i].room != ctx_.room.room) continue;
      p_index = int(i);
      return resolve(p[i], secondCopy);
    }
    if (Clip* c = resolve(p[i], secondCopy)) found = c;
  }
  return found;
}

void Item::showItem() {
  if (world != ctx_.main.world || p.empty()) return;
  if (!multi && !p[0].named() && p[0].room != ctx_.room.room) return;
  // With the twin allowed the lookup returns the "s_" copy where there is one, otherwise the plain
  // clip; the second lookup reaches the plain clip, and the comparison avoids drawing the same
  // clip twice.
  Clip* a = getPath(true);
  Clip* b = getPath(false);
  showClip(a);
  if (b != a) showClip(b);
}

void Item::showClip(Clip* c) {
  if (!c) return;
  // `get` stays 1 after the first pick-up, so a multi-place item is judged by its current place
  // instead and remains visible where it has not been collected.
  if (get == 0 || (multi && !placeCollected())) {
    c->visible = true;
    c->gotoAndStop(index + 2);
    if (Clip* state = c->clip("mc")) state->gotoAndStop(zt);
    if (link == tag::kHandle) showEmblem(c, index - 20);
    const ItemPlace* pl = resolvedPlace();
    if (pl && !pl->named())
      if (Wpl* w = wpl()) w->sparkle(*this, *c);
  } else {
    c->visible = false;
  }
}

// --- picking up and obtaining

Clip* Item::pickArea() {
  Clip* c = getPath(false);
  return c && c->visible ? c->clip("mc") : nullptr;
}

Item::PickUp Item::pickUp() const {
  const Wpl* w = wpl();
  if (!w) return PickUp::None;
  const int held = w->now_item;
  // Without a needed item the hand must be empty; otherwise exactly that item must be current.
  // With getNeedOther 12, holding 12 in play state 1 gives Take and an empty hand gives
  // OutOfReach; with -1, holding anything gives None.
  const bool tool = (held == -1 && getNeedOther == -1) || (held >= 0 && held == getNeedOther);
  const ItemPlace* pl = resolvedPlace();
  const double zt = ctx_.main.zt;
  const bool mode = zt == 1 || (zt == 4 && pl && pl->named());
  if (tool && mode) return PickUp::Take;
  return getNeedOther >= 0 ? PickUp::OutOfReach : PickUp::None;
}

std::string Item::outOfReach() const { return kOutOfReach; }

void Item::getItem(const Event& release, double x, double y) {
  // Must run before pickUp(): the lookup inside it sets the p_index from which pickUp() and gt()
  // take the place.
  Clip* state = pickArea();
  if (!state) return;
  bool on = state->getBounds().contains(x, y);
  // Second way to hit: the release target itself is the `fw` child beside the state clip, even if
  // the point is outside the state's box.
  if (!on && ctx_.game.AND && release.target)
    if (Clip* c = state->parent()) on = c->child("fw") == release.target;
  if (!on) return;
  Wpl* w = wpl();
  if (!w) return;
  switch (pickUp()) {
    case PickUp::Take:
      w->haveGet = true;
      gt(ctx_.plot.now_js);
      ctx_.play->room().turn();
      break;
    case PickUp::OutOfReach: message(outOfReach()); break;
    case PickUp::None: break;
  }
}

void Item::get_init() {
  Wpl* w = wpl();
  if (w) w->get_item = index;
  get = 1;
  // An item used up earlier becomes usable again when it is obtained anew.
  if (chance == 0) chance = 1;
  // The tool is used once with removal off, so a single-use tool stays in the bar; 999 is a
  // marker, not an item index.
  if (w && getNeedOther >= 0 && getNeedOther != 999) w->subItem(getNeedOther, false);
}

void Item::gt(int owner, bool announce) {
  get_init();
  Wpl* w = wpl();
  int units = 0;
  // The list, `re` and re_arr change only when the owner's list is the active one. With `re` at 3
  // and a place worth 2, `re` becomes 5. For another owner the units are read just for the
  // message.
  if (w && (owner == -1 || w->showsListOf(owner))) {
    if (multi) {
      if (p_index >= 0 && size_t(p_index) < get_arr.size()) {
        units = get_arr[size_t(p_index)];
        re = asInt(re) + units;
        re_arr[size_t(p_index)] = 1;
      }
      w->addItem2(index);
    } else {
      w->addItem(index);
    }
  } else if (multi && p_index >= 0 && size_t(p_index) < get_arr.size()) {
    units = get_arr[size_t(p_index)];
  }
  if (!ctx_.main.begin || !announce) return;
  ctx_.sounds.f_sound("on");
  if (multi)
    message("得到<font color='#00ff00'>【" + nowName() + "】</font>x" + std::to_string(units) + "。");
  else
    message(obtainMessage(nowName()));
  if (ctx_.main.zt == 2 && w) w->viewItem(index);
}

// --- combining

void Item::f_zuhe() {
  Wpl* w = wpl();
  if (!w) return;
  const int C = w->now_item;
  Item* c = item(C);
  if (!c || C == index || !zuhe || !c->zuhe) return;
  // The level test is one-sided: if the viewed item has level 2, the current item needs level 2 or
  // more, and one without a level fails. A viewed item without a level accepts any.
  if (zuhe->level && (!c->zuhe->level || *c->zuhe->level < *zuhe->level)) return;
  Item* r = nullptr;
  // Two single targets must name the same result. If that result is one of the two parts, it
  // advances a state instead of being newly obtained.
  if (!zuhe->list && !c->zuhe->list) {
    const int t = zuhe->target.empty() ? -1 : zuhe->target[0];
    if (c->zuhe->target.empty() || t != c->zuhe->target[0] || !(r = item(t))) return;
    if (t != index && t != C) r->get = 1;
    else ++r->zt;
  } else {
    // One side names a single target and the other lists the items it can be part of; the target
    // must be in that list. zuheArr stores the single-target part first, whichever item was being
    // viewed.
    if (!zuhe->list && !zuhe->target.empty() && c->zuhe->contains(zuhe->target[0]) && (r = item(zuhe->target[0]))) {
      if (r->index != index) r->get = 1;
      else ++r->zt;
      r->zuheArr = {index, C};
    } else if (!c->zuhe->list && !c->zuhe->target.empty() && zuhe->contains(c->zuhe->target[0]) &&
               (r = item(c->zuhe->target[0]))) {
      if (r->index != C) r->get = 1;
      else ++r->zt;
      r->zuheArr = {C, index};
    } else {
      return;
    }
  }
  const size_t s = size_t(std::max(0, r->zt - 1));
  if (s < r->zuheInfo.size() && !r->zuheInfo[s].empty()) {
    message(r->zuheInfo[s]);
  } else {
    // Runs before the message so that the result can bring its name in step with its new parts or
    // state; the point -1, -1 stands for no real pointer position.
    r->special(-1, -1);
    message(obtainMessage(r->nowName()));
  }
  const int self = index, rIndex = r->index;  // this item may be the result
  // Both parts leave before the result is added. This frees places in a full bar, and a result
  // that is itself one of the parts would otherwise be removed again.
  w->subItemAtOnce(self);
  w->subItemAtOnce(C);
  w->now_item = -1;
  w->addItem(rIndex);
  // The view shows the result, with the split button when it has parts.
  w->viewItem(rIndex);
  ctx_.sounds.f_sound("on");
}

void Item::tipsSubItem() {
  if (Wpl* w = wpl()) w->tipsSubItem(index);
}

ItemGeneric::ItemGeneric(Ctx& ctx, int i) : Item(ctx, i) {
  // An index the catalogue does not describe says so.
  if (nameOf(1).empty()) setName(1, "not_set");
  if (infoOf(1).empty()) setInfo(1, "Generic Item, not set");
}

}  // namespace qm
