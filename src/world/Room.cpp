/*
 * Draws the player's current room and view, and turns releases of the mouse into view changes or
 * door actions. Clips are looked up afresh through ctx_.main.MC, so pointing that at another clip
 * redirects the drawing. A release on an arrow or hotspot goes to camTurn, which updates cam and
 * s_cam and then calls turn to redraw; one on a door clip goes through roomTurn to the Door. Door
 * actions do nothing until setDoor has supplied a door.
 */
#include "world/Room.h"

#include "shell/Ctx.h"
#include "world/Door.h"

namespace qm {

Room::Room(Ctx& ctx, const RoomTables& tables, RoomHost& host) : ctx_(ctx), t_(tables), host_(host) {
  // With the view already on its room's frame, the first turn in that room sees no room change and
  // charges no stamina.
  if (Clip* v = viewClip()) v->gotoAndStop(ctx.room.room);
  camShow();
}

Clip* Room::viewClip() const { return ctx_.main.MC ? ctx_.main.MC->clip("mc") : nullptr; }
Clip* Room::cameraLayer() const {
  Clip* v = viewClip();
  return v ? v->clip("r") : nullptr;
}
Clip* Room::arrows() const { return ctx_.main.MC ? ctx_.main.MC->clip("fx") : nullptr; }

void Room::camShow() {
  if (Clip* fx = arrows()) {
    for (int i = 1; i <= 4; ++i)
      if (Clip* a = fx->clip("f" + std::to_string(i))) a->gotoAndStop(2);
    if (auto* list = t_.arrows(ctx_.room.room, ctx_.room.cam))
      for (const Turn& p : *list)
        if (Clip* a = fx->clip("f" + std::to_string(p.clip))) a->gotoAndStop(1);
  }
  if (Clip* v = viewClip())
    if (TextField* title = v->text("t_room")) {
      title->setText(t_.title(ctx_.room.room));
      title->mouseEnabled = false;
    }
}

std::vector<Room::TurnSpot> Room::turnSpots() const {
  std::vector<TurnSpot> out;
  const RoomFields& r = ctx_.room;
  if (auto* list = t_.arrows(r.room, r.cam))
    if (Clip* fx = arrows())
      for (const Turn& p : *list)
        if (DisplayObject* a = fx->child("f" + std::to_string(p.clip))) out.push_back({a, p, false});
  if (auto* list = t_.hotspots(r.room, r.cam))
    if (Clip* layer = cameraLayer())
      for (const Turn& p : *list)
        if (DisplayObject* spot = layer->child("h" + std::to_string(p.clip))) out.push_back({spot, p, true});
  return out;
}

bool Room::camTurn(const Event& e) {
  RoomFields& r = ctx_.room;
  const int before = r.cam;
  for (const TurnSpot& s : turnSpots()) {
    if (e.target != s.clip) continue;
    if (!s.hotspot) {
      if (Clip* mc = ctx_.main.MC)
        if (TextField* tt = mc->text("tt")) tt->setText("");
      // Going back leaves s_cam alone. From view 3 an arrow to view 5 sets s_cam to 3 and cam to
      // 5; a kSCam arrow then gives cam 3 again.
      if (s.turn.target == RoomTables::kSCam) {
        r.cam = r.s_cam;
      } else {
        r.s_cam = r.cam;
        r.cam = s.turn.target;
      }
      turn(true);
      if (Clip* v = viewClip())
        if (Clip* red = v->clip("red"))
          if (Clip* pulse = red->clip("mc")) pulse->gotoAndPlay(1);
      return r.cam != before;
    }
    Clip* v = viewClip();
    if (!v) return false;
    // Measured in view-clip units, so a hotspot reaching past the 600 by 400 view takes no click
    // out there.
    Point local = v->globalToLocal({e.stageX, e.stageY});
    if (local.x > kViewW || local.y > kViewH) return false;
    r.s_cam = r.cam;
    r.cam = s.turn.target;
    turn(true);
    return true;
  }
  return false;
}

void Room::turn(bool sound, Clip* preview, int previewRoom, int previewView, bool markVisited, bool refreshPuzzles) {
  // The whole place is copied, so anything a hook writes to ctx_.room during a preview is dropped
  // at the end.
  RoomFields saved = ctx_.room;
  Clip* savedScreen = ctx_.main.MC;
  if (preview) {
    if (Clip* pv = preview->clip("mc"))
      if (TextField* title = pv->text("t_room")) title->setText("");
    ctx_.main.MC = preview;
    ctx_.room.room = previewRoom;
    ctx_.room.cam = previewView;
    ctx_.room.preview = true;
  }
  Clip* v = viewClip();
  // Read before the frame moves: the old frame number tells whether the room changed, so turning
  // within a room costs nothing.
  int shownBefore = v ? v->currentFrame() : 0;
  if (v) v->gotoAndStop(ctx_.room.room);
  if (Clip* layer = cameraLayer()) {
    layer->gotoAndStop(ctx_.room.cam);
    if (refreshPuzzles) host_.refreshPuzzles();
    for (int i = 1; i <= kHolders; ++i)
      if (DisplayObject* holder = layer->child("mc" + std::to_string(i))) holder->visible = false;
  } else if (refreshPuzzles) {
    host_.refreshPuzzles();
  }
  if (!preview && ctx_.room.floor != 0) {
    if (ctx_.room.room != shownBefore && !host_.loading()) host_.roomChangeStamina();
    host_.showChange();
    if (markVisited) host_.markVisited(ctx_.room.room);
    camShow();
    host_.showItems();
  }
  if (sound) ctx_.sounds.f_sound("转向");
  host_.showLetters();
  // Restored only after showLetters, which thus still sees the preview's room, view and clip.
  if (preview) {
    ctx_.main.MC = savedScreen;
    ctx_.room = saved;
  }
}

void Room::roomTurn(const Event& e) {
  if (!door_) return;
  // Cleared before the position checks, so a release that hits no door leaves no earlier choice
  // for crossTheDoor(-1).
  door_->door = -1;
  Clip* v = viewClip();
  Clip* layer = cameraLayer();
  if (!v || !layer || !e.target) return;
  Point local = v->globalToLocal({e.stageX, e.stageY});
  if (local.x > kViewW || local.y > kViewH) return;
  // Only the release's target can be the door clicked.
  if (int n = doorSideOf(e.target)) door_->roomTurnClick(n);
}

int Room::doorSideOf(const DisplayObject* t) const {
  Clip* layer = cameraLayer();
  if (!layer || !t || t->parent() != layer || t->name.size() < 2 || t->name[0] != 'd' || t->name[1] == '0') return 0;
  int n = 0;
  for (size_t i = 1; i < t->name.size(); ++i) {
    // The bound is tested before each further digit, so a long name cannot overflow n. For "d12" n
    // goes 0, 1, 12, and the final check then holds it under Door::kSides.
    if (t->name[i] < '0' || t->name[i] > '9' || n >= Door::kSides) return 0;
    n = n * 10 + (t->name[i] - '0');
  }
  return n >= 1 && n < Door::kSides && layer->child(t->name) == t ? n : 0;
}

void Room::crossTheDoor(int n) {
  if (door_) door_->crossTheDoor(n);
}

void Room::bgm() { ctx_.sounds.f_bgm(roomMusicKey(ctx_.room.room)); }

}  // namespace qm
