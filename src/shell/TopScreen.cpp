/*
 * Finds the overlay drawn last by walking the display tree against a table of screen symbols, and
 * leaves or confirms it with an ordinary pointer click sent through the stage. back() and
 * confirm() each call find() afresh, so no result is kept from one key press to the next. The row
 * found decides how backPoint() searches for a coordinate: on a named control, on the screen
 * itself, or in the play's view around it. A control counts only when it is visible and the stage
 * can reach it.
 */
#include "shell/TopScreen.h"

#include <sstream>

#include "miti/Miti.h"
#include "shell/Ctx.h"
#include "shell/Main.h"
#include "world/Room.h"

namespace qm {

namespace {

using W = TopScreen::Way;

bool bigMapOpen(Ctx&, const Clip& c) { return c.currentFrame() == 2; }
bool itemViewOpen(Ctx&, const Clip& c) { return c.currentFrame() != 1; }
// The close-up's row matches by prefix, so other clips of that kind may match too; comparing the
// clip with the open one's main clip picks the right one. A negative index means none is open, and
// the size check keeps a stale index from reading past the list.
bool closeUpOpen(Ctx& ctx, const Clip& c) {
  const int open = Miti::openCloseUp(ctx);
  return open >= 0 && ctx.play && size_t(open) < ctx.play->miti().size() &&
         ctx.play->miti()[size_t(open)]->mainClip() == &c;
}
// This row and the score screen's share the symbol TopClip; zt is 2 for one and 4 for the other,
// so both can never match at once.
bool endingsOpen(Ctx& ctx, const Clip& c) { return ctx.game.zt == 2 && c.currentLabel() == "end"; }
bool scoreOpen(Ctx& ctx, const Clip&) { return ctx.game.zt == 4; }

// A clip's own flag is not enough, since a hidden ancestor hides it as well, so the whole parent
// chain is checked. Null gives false, which part() relies on.
bool onScreen(const DisplayObject* o) {
  if (!o || !o->onStage()) return false;
  for (; o; o = o->parent())
    if (!o->visible) return false;
  return true;
}

// With "Miti_m*" the first 6 characters are compared, so "Miti_m3" matches and the shorter "Miti"
// does not.
bool matches(const char* pattern, const std::string& symbol) {
  const std::string p = pattern;
  if (!p.empty() && p.back() == '*') return symbol.compare(0, p.size() - 1, p, 0, p.size() - 1) == 0;
  return symbol == p;
}

// Follows child names one step at a time: "tips/mc/ok" goes through tips and mc to ok. A missing
// child, or a step through something that is not a clip, ends in nullptr.
DisplayObject* at(Clip& from, const std::string& path) {
  DisplayObject* o = &from;
  std::istringstream parts(path);
  for (std::string name; o && std::getline(parts, name, '/');) {
    Clip* c = o->asClip();
    o = c ? c->child(name) : nullptr;
  }
  return o;
}

// A point of `area` where the pointer reaches `area` (or what it holds) and
// not `away`.
bool pointBeside(Stage& st, const DisplayObject& area, const Clip* within, const DisplayObject* away, double& px,
                 double& py) {
  // Tries a grid of points 8 apart, starting 6 inside the box. A box 30 wide has columns at 6, 14
  // and 22; one 10 wide or less has none, so the search fails there.
  const Rect b = area.getBounds();
  for (double y = b.y + 6; y < b.y + b.h - 4; y += 8)
    for (double x = b.x + 6; x < b.x + b.w - 4; x += 8) {
      if (x < 0 || y < 0 || x >= Stage::kWidth || y >= Stage::kHeight || !area.hitTestPoint(x, y, true)) continue;
      if (away && away->hitTestPoint(x, y, true)) continue;
      // Another object may lie above the area, so the stage's actual target must be inside
      // `within`; otherwise the click would go elsewhere. px and py are written only on success.
      const DisplayObject* t = st.hitTarget(x, y);
      if (!t || (within && !within->contains(t))) continue;
      px = x, py = y;
      return true;
    }
  return false;
}

// Each later match overwrites `top`, and children come after their parent in list order, so the
// last one visited wins. An invisible clip ends the search of its whole branch.
void collect(Ctx& ctx, Clip& c, TopScreen::Found& top) {
  if (!c.visible) return;
  for (const TopScreen::Row& r : TopScreen::rows())
    if (matches(r.symbol, c.symbolName()) && (!r.open || r.open(ctx, c))) top = {&r, &c};
  for (auto& ch : c.children())
    if (Clip* k = ch->asClip()) collect(ctx, *k, top);
}

void clickAt(Stage& st, double x, double y) {
  st.pointerMove(x, y);
  st.pointerPress(x, y);
  st.pointerRelease(x, y);
}

}  // namespace

// Drawing order decides which is on top, not this order.
const std::vector<TopScreen::Row>& TopScreen::rows() {
  // Built once and constant, so the Row pointers held in Found stay valid.
  static const std::vector<Row> kRows = {
      // 取消 is the default: Enter right after Esc must not quit
      {"exit dialog", "ExitGame", nullptr, W::Button, {"t_back"}, nullptr, true, "t_back"},
      {"history", "HistoryPanel", nullptr, W::Button, {"back"}, nullptr},
      {"hint book", "HintBookPanel", nullptr, W::Button, {"back"}, nullptr},
      {"profile card", "RenWuJianJie", nullptr, W::Beside, {"s_rw"}, nullptr},
      {"options", "Option", nullptr, W::Button, {"t_back"}, nullptr},
      {"reading page", "OptionMore", nullptr, W::Button, {"t_back"}, nullptr},
      {"guide", "Ckgl", nullptr, W::Button, {"t_back"}, nullptr},
      {"panel", "PlaceholderPanel", nullptr, W::Button, {"t_back"}, nullptr},
      {"name dialog", "ID", nullptr, W::Button, {"back"}, "ok"},
      {"post-story notice", "TipsForHouRiTan", nullptr, W::Button, {"back"}, nullptr},
      {"walking notice", "TipsUnAutoMove", nullptr, W::Beside, {}, nullptr},  // a press on it closes it
      // the question and the help first: the back button waits under them
      {"save screen", "SaveLoad", nullptr, W::Button, {"tips/no", "tips/mc/ok", "back_btn"}, nullptr},
      {"album", "Album", nullptr, W::Button, {"back"}, nullptr},
      {"big map", "BigMap", bigMapOpen, W::Button, {"back"}, nullptr, false},
      {"item view", "ItemView", itemViewOpen, W::Button, {"back"}, nullptr, false},
      {"close-up", "Miti_m*", closeUpOpen, W::Around, {}, nullptr, false},
      {"endings page", "TopClip", endingsOpen, W::Button, {"mc/t_menu"}, nullptr, false},
      {"score screen", "TopClip", scoreOpen, W::Button, {"mc/back"}, nullptr, false},
  };
  return kRows;
}

TopScreen::Found TopScreen::find(Ctx& ctx) {
  Found top;
  if (auto root = ctx.stage.root()) collect(ctx, *root, top);
  // collect() tests visibility only from the root down. If the winner is not on stage, the answer
  // is empty; no lower screen is tried instead.
  if (top.clip && !onScreen(top.clip)) top = {};
  return top;
}

bool TopScreen::backPoint(Ctx& ctx, const Found& f, double& x, double& y) {
  if (!f.row || !f.clip) return false;
  Stage& st = ctx.stage;
  switch (f.row->way) {
    case Way::Button:
      // The order of `backs` matters: the first path that is visible and reachable is used, so an
      // open question is answered before the button under it.
      for (const char* path : f.row->backs) {
        DisplayObject* b = at(*f.clip, path);
        if (b && onScreen(b) && st.reachablePoint(*b, x, y)) return true;
      }
      return false;
    case Way::Beside: {
      DisplayObject* keep = f.row->backs.empty() ? nullptr : at(*f.clip, f.row->backs[0]);
      return pointBeside(st, *f.clip, f.clip, keep, x, y);
    }
    case Way::Around: {
      Clip* view = ctx.play ? ctx.play->room().viewClip() : nullptr;
      // The view is both the area and the required owner of the hit, while the close-up itself is
      // the part to avoid.
      return view && pointBeside(st, *view, view, f.clip, x, y);
    }
  }
  return false;
}

bool TopScreen::back(Ctx& ctx) {
  const Found f = find(ctx);
  double x = 0, y = 0;
  if (!backPoint(ctx, f, x, y)) return f.row != nullptr;  // open but out of reach: the key is still taken
  clickAt(ctx.stage, x, y);
  return true;
}

DisplayObject* TopScreen::part(const Found& f, const char* path) {
  DisplayObject* o = f.clip && path ? at(*f.clip, path) : nullptr;
  return onScreen(o) ? o : nullptr;
}

bool TopScreen::confirm(Ctx& ctx) {
  const Found f = find(ctx);
  if (!f.row || !f.row->confirm) return false;
  DisplayObject* b = at(*f.clip, f.row->confirm);
  double x = 0, y = 0;
  // Unlike back(), a control that cannot be reached gives false here.
  if (!b || !onScreen(b) || !ctx.stage.reachablePoint(*b, x, y)) return false;
  clickAt(ctx.stage, x, y);
  return true;
}

}  // namespace qm
