/*
 * Draws one floor plan in two clips, the small map of the play screen and the big map opened over
 * it, and answers the pointer on both. mapShow rebuilds a plan from the visited rooms, the door
 * table and the current objective, so other methods change state first and then redraw. Its steps
 * build on each other: the floor's frame comes first, then rooms, then doors, and room alpha
 * doubles as the record of what the player has seen. A press picks the plan to drag, follow moves
 * it each frame, and mouseUp either ends that drag or treats the release as a click. On the big
 * map a click can plant flags, show lock details, change floor or size, or pick a room to walk to.
 */
#include "world/Map.h"

#include <algorithm>
#include <cmath>

#include "item/Wpl.h"
#include "juqing/StoryFields.h"
#include "shell/Ctx.h"
#include "shell/Main.h"
#include "shell/Notices.h"
#include "shell/PlayHosts.h"
#include "world/Door.h"
#include "world/Move_Ai.h"
#include "world/Room.h"

namespace qm {

namespace {

constexpr unsigned kVisited = 0x00BB00, kCurrent = 0xFF0000, kObjective = 0xFF00FF;
constexpr unsigned kChosen = 0xFFC46A;  // the room `go` would walk to, in the lamp's gold
constexpr unsigned kNoneText = 0xA0A0A0;
constexpr unsigned kLetterOff = 0x990000, kLetterOn = 0x006666;
constexpr unsigned kLockedText = 0xFF66FF, kOpenText = 0x00FF00, kOddText = 0xFFFF00;
constexpr int kViewMarks = 8;
// Keys numbered 0 to 10 are described by their number; a higher key index is looked up in the item
// list for its name.
constexpr int kNumberedKeys = 10;
constexpr int kNeutralFrame = 4;  // lock states without a frame of their own
constexpr double kArmed = 0.6;
constexpr int kNoFloorMark = 37;  // seen only from its own side's room

std::string roomName(int r) { return "m" + std::to_string(r); }
std::string doorName(int n) { return "d" + std::to_string(n); }
// Names a door pair by its odd side: 7 and 8 both give 7.
int pairOf(int side) { return side % 2 != 0 ? side : side - 1; }

Clip* floorClip(Clip* mapClip) { return mapClip ? mapClip->clip("mc") : nullptr; }

// A null clip or a missing field is skipped, so callers need no checks of their own.
void setText(Clip* c, const char* name, const std::string& s) {
  if (TextField* t = c ? c->text(name) : nullptr) t->setText(s);
}

bool hit(DisplayObject* o, double x, double y, bool shape) { return o && o->hitTestPoint(x, y, shape); }

}  // namespace

// Both tables have one entry more than there are rooms, so a room number is its own index and
// entry 0 stays unused. No listener is attached until init runs.
Map::Map(Ctx& ctx) : ctx_(ctx) {
  room.assign(kRooms + 1, 0);
  plot.assign(kRooms + 1, 0);
  if (inRange(ctx.room.room)) room[size_t(ctx.room.room)] = 1;
}

// The press listener captures this Map, so it must come off before the Map goes. The screen is
// held weakly because it may already be gone.
Map::~Map() {
  if (auto s = screen_.lock())
    for (ListenerId id : listeners_) s->off(id);
}

// Returns the map to the start of a play and may run again for the next one. Flags, chosen room,
// drag, walk and notice are all dropped, and only the current room counts as visited.
void Map::init() {
  room.assign(kRooms + 1, 0);
  plot.assign(kRooms + 1, 0);
  if (inRange(ctx_.room.room)) room[size_t(ctx_.room.room)] = 1;
  autoMove = 0;
  bigger = drag = false;
  canshow1 = canshow2 = false;
  floor = ctx_.room.floor;
  flag_mc.clear(), flag_x.clear(), flag_y.clear(), flag_c.clear(), flag_f.clear();
  colour_ = target_ = -1;
  following_.reset();
  walk_.reset();
  notice_.reset();
  ticker_.reset();
  // The old listeners come off while screen_ still names the clip they were added to. Once screen_
  // is replaced, their ids would be applied to the wrong clip and the old one would keep calling
  // press.
  if (auto s = screen_.lock())
    for (ListenerId id : listeners_) s->off(id);
  listeners_.clear();
  if (Clip* mc = ctx_.main.MC) {
    screen_ = mc->weak_from_this();
    listeners_.push_back(mc->on(EventType::Press, [this](Event&) { press(); }));
  }
  // Per-frame work on a clip of its own: an object's every frame listener
  // runs once for each one it holds, so the screen clip keeps just the play's.
  ticker_ = ctx_.stage.createEmptyClip();
  ticker_->on(EventType::EnterFrame, [this](Event&) { follow(); });
}

// A number out of range marks nothing, but the small map is redrawn either way.
void Map::markVisited(int r) {
  if (inRange(r)) room[size_t(r)] = 1;
  mapShow();
}

Clip* Map::smallMap() const { return ctx_.main.MC ? ctx_.main.MC->clip("s_map") : nullptr; }
Clip* Map::bigMap() const { return ctx_.main.MC ? ctx_.main.MC->clip("map") : nullptr; }

Aim* Map::objective() const { return ctx_.play ? &story(ctx_).aim : nullptr; }

// Null without a play, or when the objective's index lies outside the table, so callers test just
// this pointer.
const AimRow* Map::objectiveRow() const {
  Aim* a = objective();
  return a && a->aim >= 0 && size_t(a->aim) < Aim::tt().size() ? &Aim::tt()[size_t(a->aim)] : nullptr;
}

// The big clip's frame is the open state itself: frame 2 is open, frame 1 closed.
bool Map::isOpen() const {
  Clip* big = bigMap();
  return big && big->currentFrame() == 2;
}

void Map::mapShow() { mapShow(smallMap(), false); }

void Map::mapShow(Clip* mapClip, bool big) {
  Clip* mc = floorClip(mapClip);
  if (!mc) return;
  int fl = ctx_.room.floor;
  const AimRow* aimRow = objectiveRow();
  if (big) {
    fl = floor;
    if (aimRow) {
      Aim& aim = *objective();
      // A new objective moves the big map to its first floor once. Clearing newAim lets later
      // redraws keep the floor the player turned to. Objective 1 stays pending until the player
      // stands in room 18.
      if (aim.newAim && !aimRow->floors.empty() && (aim.aim != 1 || ctx_.room.room == 18)) {
        aim.newAim = false;
        fl = floor = aimRow->floors.front();
      }
      setText(mapClip, "t_aim", "当前任务：" + aimRow->description);
    } else {
      setText(mapClip, "t_aim", "");
    }
  }
  // Floors map to frames with an offset of 4: floor -2 is frame 2, -1 is frame 3, 1 is frame 5 and
  // 6 is frame 10. doorShow subtracts the same 4 to get the floor back. The room and door clips
  // below are looked up on this frame.
  mc->gotoAndStop(fl + 4);
  for (int r = 1; r <= kRooms; ++r) {
    Clip* rc = mc->clip(roomName(r));
    if (!rc) continue;
    Clip* shape = rc->clip("r");
    if (visited(r)) {
      rc->alpha = 1;
      if (shape) shape->colorTransform = ColorTransform::tint(kVisited);
    } else {
      // Alpha is more than looks here: doorShow takes a room clip with alpha 1 as seen and shows
      // its doors.
      rc->alpha = 0;
    }
    if (shape) shape->gotoAndStop(1);
    for (int v = 1; v <= kViewMarks; ++v)
      if (DisplayObject* c = rc->child("c" + std::to_string(v))) c->alpha = 0;
  }
  // showDoors puts every badge it reaches back to its plain frame, so the letters must be drawn
  // after it.
  showDoors(mc);
  showLetters(mc);
  if (Clip* base = mc->clip("map")) {
    DisplayObject* di = mc->child("di");
    if (revealed(fl)) {
      base->colorTransform = ColorTransform::tint(0xFFFFFF);
      base->alpha = 0.6;
      if (di) di->alpha = 1;
    } else {
      base->colorTransform = ColorTransform::tint(0x000000);
      // f_tips reads this alpha of 1 as the sign that the floor is not revealed; the revealed plan
      // uses 0.6.
      base->alpha = 1;
      if (di) di->alpha = 0;
    }
  }
  // Must follow the room loop, whose alpha it reads, and precede showObjective, which makes an
  // unvisited objective room visible. In the other order that room's doors would appear as if the
  // player had been there.
  doorShow(mc);
  if (Clip* here = mc->clip(roomName(ctx_.room.room))) {
    if (Clip* shape = here->clip("r")) {
      shape->colorTransform = ColorTransform::tint(kCurrent);
      shape->play();
    }
    if (DisplayObject* c = here->child("c" + std::to_string(ctx_.room.cam))) c->alpha = 1;
  }
  if (!big) {
    // centre works with this same factor, so scale and position must be set together. cullSmall
    // comes last because it measures where the plan ended up.
    mc->scaleX = mc->scaleY = smallFactor(fl);
    centre(mapClip, smallFactor(fl));
  }
  if (big) showFloorLabel(mapClip, fl);
  showObjective(mc, fl);
  if (big) tintRoom(mc, target_);
  if (!big) cullSmall();
}

// Sets each pair's lock picture from its odd side i and shows the same frame on both marks. The
// bound keeps i + 1 inside the table, so the last pair is 297 and 298.
void Map::showDoors(Clip* mc) {
  if (!ctx_.play) return;
  const Door& door = ctx_.play->door();
  for (int i = 1; i + 1 < Door::kSides; i += 2) {
    Clip* a = mc->clip(doorName(i));
    Clip* b = mc->clip(doorName(i + 1));
    if (!a && !b) continue;
    const DoorRow& row = door.d[size_t(i)];
    const DoorRow& next = door.d[size_t(i + 1)];
    int frame = kNeutralFrame;
    switch (row.state) {
      case 0:
      case 6:
        // Each key has its own frame, ten above its index: key 3 gives frame 13. Without a key the
        // mark uses frame 1.
        frame = row.key >= 0 ? row.key + 10 : 1;
        break;
      case 1:
        frame = next.state == 3 ? 3 : 2;
        break;
      case 2:
      case 12:
        // For these states the key is read from the even side. If side 5 has state 2 and side 6
        // has key 4, both marks show frame 14.
        frame = next.key >= 0 ? next.key + 10 : 1;
        break;
      case 3:
      case 4:
      case 11:
        frame = 3;
        break;
      default:
        break;
    }
    for (Clip* m : {a, b}) {
      if (!m) continue;
      m->gotoAndStop(frame);
      if (Clip* l = m->clip("mc")) l->gotoAndStop(1);
    }
  }
}

void Map::showLetters(Clip* mc) {
  if (!ctx_.play) return;
  const Door& door = ctx_.play->door();
  for (size_t k = 0; k < door.letter.size(); ++k) {
    const DoorLetter& l = door.letter[k];
    for (int s : l.sides) {
      Clip* m = mc->clip(doorName(s));
      Clip* badge = m ? m->clip("mc") : nullptr;
      if (!badge) continue;
      // Frame 1 is the plain badge, so the first letter (k = 0) takes frame 2. doorTips turns the
      // frame back into a letter number by subtracting 1.
      badge->gotoAndStop(int(k) + 2);
      if (Clip* ink = badge->clip("mc")) ink->colorTransform = ColorTransform::tint(l.state == 0 ? kLetterOff : kLetterOn);
    }
  }
}

void Map::doorShow(Clip* mc) {
  std::vector<Clip*> marks;
  for (auto& c : mc->children())
    if (c->name.size() > 1 && c->name[0] == 'd' && c->name[1] >= '0' && c->name[1] <= '9')
      if (Clip* m = c->asClip()) marks.push_back(m);
  const int fl = mc->currentFrame() - 4;
  if (revealed(fl)) {
    for (Clip* m : marks) m->alpha = 1;
    return;
  }
  for (Clip* m : marks) m->alpha = 0;
  if (!ctx_.play) return;
  const Door& door = ctx_.play->door();
  // A room without a clip on this plan counts as unseen, which covers rooms drawn on another
  // floor.
  auto seen = [&](int r) {
    Clip* rc = inRange(r) ? mc->clip(roomName(r)) : nullptr;
    return rc && rc->alpha == 1;
  };
  for (int i = 1; i + 1 < Door::kSides; i += 2) {
    Clip* a = mc->clip(doorName(i));
    Clip* b = mc->clip(doorName(i + 1));
    if (!a && !b) continue;
    const int intoA = door.d[size_t(i + 1)].room;  // side i + 1 leads into the room of side i
    const int intoB = door.d[size_t(i)].room;
    if (seen(intoA) && a) a->alpha = 1;
    // The even side's mark appears once its own room is seen; where the plan has no such mark, the
    // odd one stands in. When both sides lie in the same room and the odd mark exists, that single
    // mark is enough.
    if (seen(intoB) && !(intoB == intoA && a)) {
      if (b) b->alpha = 1;
      else if (a && i != kNoFloorMark) a->alpha = 1;
    }
  }
}

// Marks the objective's room if this plan has it, even when unvisited. Otherwise the floor overlay
// is used, and just for a row naming more than one floor. The overlay is hidden first so that a
// former objective leaves no trace.
void Map::showObjective(Clip* mc, int fl) {
  DisplayObject* overlay = mc->child("_map");
  if (overlay) overlay->alpha = 0;
  const AimRow* row = objectiveRow();
  if (!row) return;
  if (Clip* rc = row->room > 0 ? mc->clip(roomName(row->room)) : nullptr) {
    if (Clip* shape = rc->clip("r")) {
      shape->colorTransform = ColorTransform::tint(kObjective);
      shape->play();
    }
    rc->alpha = 1;
    return;
  }
  // a row naming several floors marks each of them
  if (row->floors.size() > 1 && overlay)
    for (int f : row->floors)
      if (f == fl) overlay->alpha = 1;
}

// Moves the plan so that the current view's mark, or the room's middle if there is none, lies at
// the window's centre. If the current room is not on the plan, nothing moves.
void Map::centre(Clip* mapClip, double factor) {
  Clip* mc = floorClip(mapClip);
  Clip* rc = mc ? mc->clip(roomName(ctx_.room.room)) : nullptr;
  DisplayObject* window = mapClip->child("window");
  if (!rc || !window) return;
  double ox, oy;
  if (DisplayObject* c = rc->child("c" + std::to_string(ctx_.room.cam))) {
    ox = std::abs(c->x), oy = std::abs(c->y);
  } else {
    Rect b = rc->getBounds(rc);
    ox = b.w / 2, oy = b.h / 2;
  }
  Rect w = window->getBounds(mapClip);
  // Plan units are scaled, window units are not. With the room at 100, the mark at 10, factor 2
  // and a window at 20 of width 200, x becomes -220 + 100 + 20 = -100, which puts the mark at 120,
  // the window's middle.
  mc->x = (-rc->x - ox) * factor + w.w / 2 + w.x;
  mc->y = (-rc->y - oy) * factor + w.h / 2 + w.y;
}

// The small map draws its plan clipped to its window: a room cut by the edge
// shows its inside part, as its door marks do. What lies wholly outside is
// hidden. (The plan takes no pointer, so what the clip cuts catches no click.)
void Map::cullSmall() {
  Clip* s = smallMap();
  Clip* mc = floorClip(s);
  DisplayObject* window = s ? s->child("window") : nullptr;
  if (!mc || !window) return;
  const Rect w = window->getBounds(s);
  mc->drawClip = w;
  for (auto& c : mc->children()) {
    // Measured in the small map's units like w, so the plan's scale and position are already
    // counted. This has to be repeated after each move of the plan.
    const Rect b = c->getBounds(s);
    c->visible = b.overlaps(w);
  }
}

void Map::showFloorLabel(Clip* big, int fl) {
  // Floor 3 reads M3, the floor below ground M0, and the lowest floor M?.
  std::string t = fl > 0 ? "M" + std::to_string(fl) : fl == -1 ? "M0" : "M?";
  setText(big, "t", t);
}

// The n-th clip of the legend stands for the n-th letter and uses the same frame as its badge on
// the doors. Children that are not clips do not advance the count, and letters absent from the
// table keep the inactive colour.
void Map::showLegend(Clip* big) {
  Clip* note = big->clip("note");
  if (!note || !ctx_.play) return;
  const auto& letters = ctx_.play->door().letter;
  int n = 0;
  for (auto& c : note->children()) {
    Clip* l = c->asClip();
    if (!l) continue;
    l->gotoAndStop(n + 2);
    const bool active = size_t(n) < letters.size() && letters[size_t(n)].state != 0;
    if (Clip* ink = l->clip("mc")) ink->colorTransform = ColorTransform::tint(active ? kLetterOn : kLetterOff);
    ++n;
  }
}

void Map::showRouteLabel(Clip* big) {
  // Routes 1, 2 and 6 show no name.
  const int route = ctx_.line.line_index;
  const auto& names = ctx_.plot.name;
  std::string name;
  if (route == 0) {
    name = "新手线";
  } else if (route == 3 || route == 4 || route == 5) {
    name = (size_t(route) < names.size() ? names[size_t(route)] : std::string()) + "线";
  } else if (route < 1 || route > 6) {
    name = "未知";
  }
  setText(big, "t_line", "游戏线路：" + name);
}

// Takes the flag clips off the plan but keeps their positions, colours and floors. The emptied
// pointers stay in place because the five flag lists share one index.
void Map::removeFlags() {
  for (auto& f : flag_mc)
    if (auto c = f.lock()) c->removeFromParent();
  for (auto& f : flag_mc) f.reset();
}

void Map::showFlags() {
  Clip* mc = floorClip(bigMap());
  if (!mc) return;
  for (size_t i = 0; i < flag_f.size(); ++i) {
    if (flag_f[i] != floor) continue;
    auto f = ctx_.stage.instantiate("Flag");
    if (!f) continue;
    f->x = flag_x[i], f->y = flag_y[i];
    // A flag must not take the pointer from the plan beneath it.
    f->mouseEnabled = f->mouseChildren = false;
    mc->addChild(f);
    f->gotoAndStop(flag_c[i]);
    flag_mc[i] = f;
  }
}

void Map::preview(Clip* big, int r, int view) {
  Clip* pic = big->clip("pic");
  if (!pic || !ctx_.play) return;
  pic->alpha = 1;
  ctx_.play->room().turn(false, pic, r, view);
}

// Toggles the big map. Play state 1 opens it and becomes 7; state 7 with the map open closes it;
// in other states neither happens.
void Map::f_map() {
  Clip* big = bigMap();
  Clip* mc = ctx_.main.MC;
  if (!big || !mc || !ctx_.play) return;
  floor = ctx_.room.floor;
  if (ctx_.main.zt == 1) {
    ctx_.main.zt = 7;
    big->gotoAndStop(2);
    big->visible = true;
    bigger = false;
    mapShow(big, true);
    showLegend(big);
    showRouteLabel(big);
    colour_ = -1;
    if (Clip* pal = big->clip("flag"))
      for (auto& c : pal->children())
        if (Clip* s = c->asClip()) s->gotoAndStop(1);
    // Clips left from the last opening go first, or each flag would be planted twice.
    removeFlags();
    showFlags();
    target_ = -1;
    if (Clip* go = big->clip("go"))
      if (DisplayObject* g = go->child("mc")) g->alpha = 0;
    setText(big, "t_lock", "");
    setText(big, "t_note", "");
    setText(big, "t_room", ctx_.play->tables().title(ctx_.room.room));
    preview(big, ctx_.room.room, ctx_.room.cam);
    // mapShow may have turned to the objective's floor. roomTips reads the door marks of the plan
    // on show, so it runs only if that is still the player's floor.
    if (floor == ctx_.room.floor) roomTips(big, ctx_.room.room);
    mc->setChildIndex(big, mc->numChildren() - 1);
    ctx_.sounds.f_sound("on");
  } else if (ctx_.main.zt == 7 && big->currentFrame() == 2) {
    close();
    ctx_.sounds.f_sound("off");
  }
}

void Map::close() {
  ctx_.main.zt = 1;
  if (Clip* big = bigMap()) big->gotoAndStop(1);
  following_.reset();
}

// There is no floor 0, so going up from -1 adds 2. The flags come off before the floor changes and
// are planted again for the new one.
void Map::mapUp() {
  if (floor >= 6) return;
  removeFlags();
  floor += floor == -1 ? 2 : 1;
  mapShow(bigMap(), true);
  showFlags();
  // Only the plan of the player's own floor has a room to centre on; other floors keep the
  // position they had.
  if (bigger && floor == ctx_.room.floor) centre(bigMap(), kBigFactor);
}

void Map::mapDown() {
  if (floor <= -2) return;
  removeFlags();
  floor -= floor == 1 ? 2 : 1;
  mapShow(bigMap(), true);
  showFlags();
  if (bigger && floor == ctx_.room.floor) centre(bigMap(), kBigFactor);
}

// The position is kept before centring changes it, so shrink can put it back. The test of bigger
// stops a second call from doubling the scale again.
void Map::enlarge() {
  Clip* mc = floorClip(bigMap());
  if (bigger || !mc) return;
  keptX_ = mc->x, keptY_ = mc->y;
  mc->scaleX *= 2, mc->scaleY *= 2;
  bigger = true;
  if (floor == ctx_.room.floor) centre(bigMap(), kBigFactor);
}

void Map::shrink() {
  Clip* mc = floorClip(bigMap());
  if (!bigger || !mc) return;
  mc->scaleX /= 2, mc->scaleY /= 2;
  mc->x = keptX_, mc->y = keptY_;
  bigger = false;
}

void Map::f_hide() {
  if (DisplayObject* mc = floorClip(smallMap())) mc->visible = false;
}

void Map::f_show() {
  if (DisplayObject* mc = floorClip(smallMap())) mc->visible = true;
}

bool Map::inWindow(Clip* mapClip, double x, double y) const {
  DisplayObject* w = mapClip ? mapClip->child("window") : nullptr;
  return w && w->hitTestPoint(x, y, false);
}

void Map::mouseUp(const Event&) {
  const double x = ctx_.stage.mouseX(), y = ctx_.stage.mouseY();
  Clip* small = smallMap();
  Clip* big = bigMap();
  if (ctx_.main.zt == 1 && ctx_.shuangJi.zt == 1 && hit(small, x, y, true)) {
    ctx_.shuangJi.zt = 2;
    if (ctx_.play) ctx_.play->wpl().sub_now_item();
    f_map();
  } else if (!drag && isOpen() && ctx_.main.zt == 7) {
    flagsAndColours(big, x, y);
    f_tips(big, x, y);
    if (hit(big->child("btn1"), x, y, false)) mapUp();
    if (hit(big->child("btn2"), x, y, false)) mapDown();
    if (hit(big->child("fd"), x, y, true) && !bigger) enlarge();
    if (hit(big->child("sx"), x, y, true) && bigger) shrink();
    if (hit(big->child("back"), x, y, true)) {
      ctx_.shuangJi.zt = 2;
      // Runs while bigger still holds, because the next opening clears that flag without touching
      // the scale. It does nothing when the plan is at normal size.
      shrink();
      f_map();
    }
    // Asked again because the back button may have closed the map just above.
    if (isOpen() && ctx_.main.zt == 7) walkChoice(big, x, y);
  }
  following_.reset();
  drag = false;
}

// Handles the plan before the palette, so a click plants with the colour chosen earlier. Clicking
// an existing flag of this floor removes it, whatever colour is chosen.
bool Map::flagsAndColours(Clip* big, double x, double y) {
  Clip* mc = floorClip(big);
  Clip* pal = big->clip("flag");
  // Planting or removing; only inside the window, where the plan is seen.
  if (colour_ >= 0 && mc && hit(mc, x, y, true) && !hit(big->child("skin"), x, y, true) && inWindow(big, x, y)) {
    bool removed = false;
    for (size_t i = 0; i < flag_f.size(); ++i) {
      auto f = flag_mc[i].lock();
      if (flag_f[i] != floor || !f || !f->hitTestPoint(x, y, false)) continue;
      f->removeFromParent();
      flag_mc.erase(flag_mc.begin() + long(i));
      flag_x.erase(flag_x.begin() + long(i));
      flag_y.erase(flag_y.begin() + long(i));
      flag_c.erase(flag_c.begin() + long(i));
      flag_f.erase(flag_f.begin() + long(i));
      removed = true;
      // The erased lists have shifted, so the loop stops here; one click removes one flag at most.
      break;
    }
    // With kFlags flags planted, further clicks add none until one is removed.
    if (!removed && int(flag_f.size()) < kFlags) {
      Point p = mc->globalToLocal({x, y});
      // The clip's origin goes 3 left of and 20 above the click: a click at (100, 80) stores (97,
      // 60).
      flag_x.push_back(p.x - 3);
      flag_y.push_back(p.y - 20);
      flag_c.push_back(colour_ + 1);
      flag_f.push_back(floor);
      // The empty entry keeps the lists equally long even if no flag clip can be made.
      flag_mc.emplace_back();
      if (auto f = ctx_.stage.instantiate("Flag")) {
        f->x = flag_x.back(), f->y = flag_y.back();
        f->mouseEnabled = f->mouseChildren = false;
        mc->addChild(f);
        f->gotoAndStop(flag_c.back());
        flag_mc.back() = f;
      }
    }
  }
  if (!pal) return false;
  const int before = colour_;
  // Any click on the palette first drops the current colour. With colour 2 chosen, clicking swatch
  // 3 selects 3, while clicking swatch 2 again leaves none chosen.
  if (colour_ >= 0 && pal->hitTestPoint(x, y, false)) {
    if (Clip* s = pal->clip("c" + std::to_string(colour_))) s->gotoAndStop(1);
    colour_ = -1;
  }
  int n = 0;
  for (auto& c : pal->children()) {
    Clip* s = c->asClip();
    if (!s) continue;
    if (s->hitTestPoint(x, y, false)) {
      if (n != before) {
        s->gotoAndStop(2);
        colour_ = n;
      }
      break;
    }
    ++n;
  }
  return true;
}

void Map::f_tips(Clip* big, double x, double y) {
  Clip* mc = floorClip(big);
  Clip* pic = big->clip("pic");
  DisplayObject* picView = pic ? pic->child("mc") : nullptr;
  // The texts stay when the click falls on the frame or the picture; elsewhere they are emptied
  // before the new ones are worked out.
  if (!hit(big->child("skin"), x, y, true) && !hit(picView, x, y, true)) {
    setText(big, "t_lock", "");
    setText(big, "t_note", "");
    setText(big, "t_room", "");
    if (pic) pic->alpha = 0;
  }
  if (!mc || !inWindow(big, x, y) || !ctx_.play) return;
  if (mc->hitTestPoint(x, y, false)) setText(big, "t_room", "未知区域");
  for (int r = 1; r <= kRooms; ++r) {
    Clip* rc = mc->clip(roomName(r));
    if (!rc || !rc->hitTestPoint(x, y, true)) continue;
    if (visited(r)) {
      setText(big, "t_room", ctx_.play->tables().title(r));
      // The player's own room shows the view they stand in, any other visited room its view 1.
      preview(big, r, r == ctx_.room.room ? ctx_.room.cam : 1);
      roomTips(big, r);
    } else {
      Clip* base = mc->clip("map");
      if (base && base->alpha == 1) setText(big, "t_room", "未知区域");
    }
    break;
  }
  // Comes after roomTips so that a door under the pointer replaces the summary of its room.
  doorTips(big, mc, x, y);
}

void Map::doorTips(Clip* big, Clip* mc, double x, double y) {
  const Door& door = ctx_.play->door();
  TextField* lock = big->text("t_lock");
  TextField* note = big->text("t_note");
  for (int i = 1; i < Door::kSides; i += 2) {
    Clip* m = mc->clip(doorName(i));
    if (!m || m->alpha != 1 || !m->hitTestPoint(x, y, true)) continue;
    if (note) {
      Clip* badge = m->clip("mc");
      // Badge frame 3 means letter 2, found at index 1; frame 1 gives 0, no letter.
      const int k = badge ? badge->currentFrame() - 1 : 0;
      if (k >= 1 && size_t(k) <= door.letter.size()) {
        const DoorLetter& l = door.letter[size_t(k - 1)];
        if (l.state == 0) {
          note->setTextColor(kLockedText);
          note->setText("符号门状态：未激活 \n符号：" + l.symbol);
        } else {
          note->setTextColor(kOpenText);
          note->setText("符号门状态：已激活 \n符号：" + l.symbol);
        }
      } else {
        note->setText("");
      }
    }
    if (!lock) continue;
    // If none of the three kinds below applies, the lock text already shown stays.
    const LockWords w = lockWords(i);
    using K = LockWords::Kind;
    if (w.kind == K::Locked) {
      lock->setTextColor(kLockedText);
      lock->setText("门锁状态：锁定 \n解锁钥匙：" + w.key);
    } else if (w.kind == K::Open) {
      lock->setTextColor(kOpenText);
      lock->setText("门锁状态：未上锁");
    } else if (w.kind == K::Odd) {
      lock->setTextColor(kOddText);
      lock->setText("门锁状态：异常");
    }
  }
}

Map::LockWords Map::lockWords(int i) const {
  const Door& door = ctx_.play->door();
  auto& items = ctx_.play->items();
  const DoorRow& row = door.d[size_t(i)];
  using K = LockWords::Kind;
  switch (row.state) {
    case 0:
    case 6:
    case 2:
    case 12: {
      std::string key = "未知";
      if (row.key >= 0 && row.key <= kNumberedKeys) {
        key = std::to_string(row.key) + "号钥匙";
      } else if (row.key > kNumberedKeys) {
        key = size_t(row.key) < items.size() ? items[size_t(row.key)]->nameOf(1) : "未知";
      }
      return {K::Locked, key};
    }
    case 1:
      // The pair counts as open only if both sides have state 1; a single open side is reported as
      // odd.
      return {door.d[size_t(i + 1)].state == 1 ? K::Open : K::Odd, ""};
    case 3:
    case 4:
      return {K::Odd, ""};
    case 5:
      return {K::Locked, "未知"};
    default:
      return {};
  }
}

void Map::roomTips(Clip* big, int r) {
  Clip* mc = floorClip(big);
  if (!mc || !ctx_.play || !inRange(r)) return;
  const Door& door = ctx_.play->door();
  // the door pairs of the room whose marks the player sees
  std::vector<int> pairs;
  if (size_t(r) < door.r.size())
    for (const DoorAt& at : door.r[size_t(r)]) {
      const int i = pairOf(at.side);
      Clip* a = mc->clip(doorName(i));
      Clip* b = mc->clip(doorName(i + 1));
      const bool seen = (a && a->alpha == 1) || (b && b->alpha == 1);
      // Both sides of a pair can lie in the same room, so the pair is counted once.
      if (seen && std::find(pairs.begin(), pairs.end(), i) == pairs.end()) pairs.push_back(i);
    }
  using K = LockWords::Kind;
  int open = 0, locked = 0, odd = 0;
  std::vector<std::string> keys;
  for (int i : pairs) {
    const LockWords w = lockWords(i);
    // Pairs of no known kind add to none of the counts, so the total shown can be smaller than the
    // number of pairs.
    open += w.kind == K::Open, locked += w.kind == K::Locked, odd += w.kind == K::Odd;
    if (w.kind == K::Locked && std::find(keys.begin(), keys.end(), w.key) == keys.end()) keys.push_back(w.key);
  }
  if (TextField* lock = big->text("t_lock")) {
    const int n = open + locked + odd;
    std::string t = std::to_string(n) + "扇门：";
    if (n == 0) {
      lock->setTextColor(kNoneText);
      t = "没有已知的门";
    } else if (open == n) {
      lock->setTextColor(kOpenText);
      t += "都未上锁";
    } else {
      lock->setTextColor(locked > 0 ? kLockedText : kOddText);
      std::string parts;
      // One open and two locked doors read as a total of 3 followed by those two counts; a count
      // of zero is left out.
      for (auto [count, word] : {std::pair{open, "未上锁"}, {locked, "锁定"}, {odd, "异常"}})
        if (count > 0) parts += (parts.empty() ? "" : "，") + std::string(word) + std::to_string(count);
      t += parts;
      if (!keys.empty()) {
        t += " \n解锁钥匙：" + keys[0];
        if (keys.size() > 1) t += "等" + std::to_string(keys.size()) + "把";
      }
    }
    lock->setText(t);
  }
  if (TextField* note = big->text("t_note")) {
    int off = 0, on = 0;
    std::string symbols;
    for (const DoorLetter& l : door.letter) {
      if (l.state != 0 && l.state != 1) continue;
      bool marks = false;
      // A letter is counted once if any of its sides belongs to a visible pair, however many doors
      // it marks.
      for (int s : l.sides)
        marks = marks || std::find(pairs.begin(), pairs.end(), pairOf(s)) != pairs.end();
      if (!marks) continue;
      (l.state == 0 ? off : on) += 1;
      symbols += (symbols.empty() ? "" : " ") + l.symbol;
    }
    if (off + on == 0) {
      note->setTextColor(kNoneText);
      note->setText("没有符号门");
    } else {
      note->setTextColor(off > 0 ? kLockedText : kOpenText);
      std::string state = on == 0 ? "未激活" : off == 0 ? "已激活"
                                             : "未激活" + std::to_string(off) + "，已激活" + std::to_string(on);
      note->setText("符号门状态：" + state + " \n符号：" + symbols);
    }
  }
}

// Recolours one room by rank: chosen, then current, then objective, then plain visited. It reads
// target_, so callers must update that before asking for a room's normal colour back.
void Map::tintRoom(Clip* mc, int r) {
  Clip* rc = mc && inRange(r) ? mc->clip(roomName(r)) : nullptr;
  Clip* shape = rc ? rc->clip("r") : nullptr;
  if (!shape) return;
  const AimRow* row = objectiveRow();
  unsigned colour = kVisited;
  if (r == target_) colour = kChosen;
  else if (r == ctx_.room.room) colour = kCurrent;
  else if (row && row->room == r) colour = kObjective;
  shape->colorTransform = ColorTransform::tint(colour);
  if (colour == kVisited) shape->gotoAndStop(1);
  else shape->play();
}

void Map::walkChoice(Clip* big, double x, double y) {
  Clip* go = big->clip("go");
  DisplayObject* glow = go ? go->child("mc") : nullptr;
  if (target_ >= 0 && hit(go, x, y, true)) {
    // On route 0 the walk is refused with a notice, and the chosen room stays chosen.
    if (ctx_.line.line_index == 0) {
      notice_ = std::make_unique<TipsUnAutoMove>(ctx_);
      return;
    }
    bigger = false;
    ++autoMove;
    const int to = target_;
    target_ = -1;
    big->gotoAndStop(1);
    following_.reset();
    // The old walk is destroyed before the new one is built; assigning straight away would have
    // both alive during construction.
    walk_.reset();
    walk_ = std::make_unique<Move_Ai>(ctx_, ctx_.room.room, to, ctx_.play->room(), ctx_.play->door(), *this);
    return;
  }
  Clip* mc = floorClip(big);
  const int before = target_;
  // Cleared before the recolouring, or tintRoom would paint the former choice gold again.
  target_ = -1;
  if (glow) glow->alpha = 0;
  tintRoom(mc, before);
  if (hit(big->child("skin"), x, y, true) || !inWindow(big, x, y)) return;
  if (!mc) return;
  for (int r = 1; r <= kRooms; ++r) {
    Clip* rc = mc->clip(roomName(r));
    if (!rc || r == ctx_.room.room || !visited(r) || !rc->hitTestPoint(x, y, true)) continue;
    target_ = r;
    if (glow) glow->alpha = kArmed;
    tintRoom(mc, r);
    break;
  }
}

// Picks the plan to drag: the big one only while enlarged, the small one only inside its window.
// The weak pointer lets the drag end by itself if the plan disappears.
void Map::press() {
  if (following_.lock()) return;
  const double x = ctx_.stage.mouseX(), y = ctx_.stage.mouseY();
  Clip* big = bigMap();
  Clip* target = nullptr;
  if (isOpen() && ctx_.main.zt == 7) {
    if (bigger && !hit(big->child("skin"), x, y, true)) target = floorClip(big);
  } else if (ctx_.main.zt == 1) {
    Clip* small = smallMap();
    if (small && hit(small->child("window"), x, y, true)) target = floorClip(small);
  }
  if (!target) return;
  following_ = std::static_pointer_cast<Clip>(target->shared_from_this());
  // Keeps the plan's offset from the pointer so it does not jump. With the plan at 50 and the
  // pointer at 120 this is -70; moving the pointer to 130 puts the plan at 60.
  grabX_ = target->x - x;
  grabY_ = target->y - y;
}

void Map::follow() {
  auto mc = following_.lock();
  if (!mc) return;
  const double nx = ctx_.stage.mouseX() + grabX_, ny = ctx_.stage.mouseY() + grabY_;
  // Only actual movement makes a drag, so a press held still remains a click.
  if (nx != mc->x || ny != mc->y) drag = true;
  mc->x = nx, mc->y = ny;
  if (mc.get() == floorClip(smallMap())) cullSmall();
}

}  // namespace qm
