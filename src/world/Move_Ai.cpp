/*
 * Moves the player along a found path, and holds normal play while it does so. The constructor
 * stops the clock, sets `moveAi.zt` to 1 and `main.zt` to 3, searches, and then hands over to one
 * of two drivers: `tick` on a timer, or `watchFade` on every frame of the fade. Both follow the
 * parent links from the start's node down to node 0. `fail` and `arrive` put the two states back
 * and start the clock again, so a walk that ends must go through one of them.
 */
#include "world/Move_Ai.h"

#include "juqing/Party.h"
#include "miti/Miti.h"
#include "shell/Ctx.h"
#include "shell/Main.h"
#include "world/Door.h"
#include "world/Map.h"
#include "world/Room.h"

namespace qm {

namespace {

constexpr int kPathCounter = 8;  // the puzzle that counts the rooms passed
constexpr int kFirstCard = 11, kLastCard = 16;

bool isRow(const Door& door, int n) { return n > 0 && n < Door::kSides && !door.d[size_t(n)].empty(); }
bool isOpen(const Door& door, int n) { return isRow(door, n) && door.d[size_t(n)].state == 1; }

// Characters 1..6 carry the letters of key cards 11..16.
bool partyCarries(const std::vector<int>& ranks, int card) {
  // Card 11 belongs to rank entry 1 and card 16 to entry 6, so card 13 is carried when `ranks[3]`
  // is 1. A list too short for the entry counts as not carried.
  if (card < kFirstCard || card > kLastCard) return false;
  const size_t js = size_t(card - kFirstCard + 1);
  return js < ranks.size() && ranks[js] == 1;
}

}  // namespace

// The node list is also the search queue: rooms are appended while the index moves along it, and
// earlier positions stay valid as parent links. With target 5 reached from 6 and 6 from the start
// 7, the nodes are 5 (parent -1), 6 (parent 0), 7 (parent 1) and `current` is 2, so following
// parents yields 7, 6, 5.
PathSearch searchPath(const Door& door, const Map& map, const std::vector<int>& ranks, int start, int target) {
  PathSearch s;
  std::vector<char> reached(Door::kRooms + 1, 0);
  auto inRange = [](int r) { return r > 0 && r <= Door::kRooms; };
  if (!inRange(target) || !inRange(start)) return s;
  reached[size_t(target)] = 1;
  s.nodes.push_back({target, -1, -1});
  if (door.r.size() <= size_t(Door::kRooms)) return s;
  for (size_t i = 0; i < s.nodes.size(); ++i) {
    // Copied out, because the `push_back` below may move the nodes in memory.
    const int here = s.nodes[i].room;
    // a room never visited may be reached, but the way never leads on through it
    if (!map.visited(here) || map.blocked(here)) continue;
    for (const DoorAt& at : door.r[size_t(here)]) {
      const int d = at.side;
      if (!isRow(door, d)) continue;
      const DoorRow& row = door.d[size_t(d)];
      const int n = row.room;
      if (!inRange(n) || reached[size_t(n)] || map.blocked(n) || door.redLetter(d)) continue;
      // The way from n into here crosses the side lying in n: d's partner.
      int crossing = -1;
      // `d` is listed under `here` and its row names the room `n` beyond. An open partner is
      // preferred, then an open neighbour; a closed row in state 6 counts only if a party member
      // carries its card.
      const int neighbour = Door::oddEvenNeighbour(d);
      if (row.partner != 0 && isOpen(door, row.partner)) {
        crossing = row.partner;
      } else if (isOpen(door, neighbour)) {
        crossing = neighbour;
      } else if (row.state == 6 && partyCarries(ranks, row.key)) {
        crossing = neighbour;
        ++s.identity;
      }
      // `n` is not marked as reached here, so another door may still bring it in later.
      if (crossing < 0) continue;
      s.nodes.push_back({n, int(i), crossing});
      // Marking on entry keeps a room from being listed twice; the first way found to it has the
      // fewest doors.
      reached[size_t(n)] = 1;
      if (n == start) {
        s.current = int(s.nodes.size()) - 1;
        return s;
      }
    }
  }
  return s;
}

Move_Ai::Move_Ai(Ctx& ctx, int start, int target, Room& room, Door& door, Map& map)
    : ctx_(ctx), room_(room), door_(door), map_(map), target_(target) {
  // Leaves before any state is changed, so there is nothing to undo and `path_` stays not found.
  if (start == target) return;
  door_.f_room();
  ctx_.time.stopTime();
  ctx_.moveAi.zt = 1;
  ctx_.main.zt = 3;
  path_ = searchPath(door_, map_, ctx_.plot.ranks, start, target);
  ctx_.log("walk", "room " + std::to_string(start) + " -> " + std::to_string(target) +
                       (path_.found() ? ", " + std::to_string(path_.identity) + " identity doors on the way" : ", no path"));
  if (!path_.found()) {
    fail();
    return;
  }
  stepMode_ = ctx_.sl.s0().flag("showPath", false);
  if (stepMode_) {
    timer_ = ctx_.stage.createTimer(kDelay);
    timer_->onTick([this](Timer&) { tick(); });
    timer_->start();
    return;
  }
  Clip* mc = ctx_.main.MC;
  Clip* black = mc ? mc->clip("black") : nullptr;
  if (!black || black->totalFrames() < 2) {
    // No fade to hide the move behind: move and arrive at once.
    transfer();
    arrive("已抵达目的地。");
    return;
  }
  black->gotoAndPlay(2);
  // Its own clip to listen on: the screen clip's every-frame listeners would each run twice.
  ticker_ = ctx_.stage.createEmptyClip();
  frameId_ = ticker_->on(EventType::EnterFrame, [this](Event&) { watchFade(); });
}

Move_Ai::~Move_Ai() {
  // The tick and frame callbacks hold `this`, so both must be detached before the object goes.
  if (timer_) {
    timer_->stop();
    timer_->clearTicks();
  }
  stopWatching();
}

void Move_Ai::message(const char* text) {
  if (Clip* mc = ctx_.main.MC)
    if (TextField* tt = mc->text("tt")) tt->setText(text);
}

void Move_Ai::fail() {
  ctx_.moveAi.zt = 0;
  message("无法传送到该区域，路径中存在阻碍或重要剧情。");
  ctx_.main.t_t = 1;
  ctx_.time.startTime();
  ctx_.main.zt = 1;
}

void Move_Ai::arrive(const char* text) {
  ctx_.moveAi.zt = 0;
  ctx_.main.zt = 1;
  message(text);
  ctx_.time.startTime();
}

void Move_Ai::identityMessage(int side) {
  if (!isRow(door_, side) || door_.d[size_t(side)].state != 6) return;
  message("验证通过，门锁解除。");
  ctx_.sounds.f_sound("unlock");
}

void Move_Ai::cross() {
  const int side = pendingSide_;
  // Cleared before the passage, so that a later tick does not cross the same side again. The next
  // tick then comes after 1000 ms instead of 500.
  pendingSide_ = -1;
  room_.crossTheDoor(side);
  timer_->stop();
  timer_->setDelay(2 * kDelay);
  timer_->start();
}

void Move_Ai::tick() {
  // Door passages and anything else that blocks input hold the walk.
  if (ctx_.main.zt != 3) return;
  if (pendingSide_ >= 0) {
    cross();
    return;
  }
  // `current` is moved on to the parent before the door is crossed, so on the tick after a
  // crossing it already names the room the player should be in.
  const PathNode node = path_.nodes[size_t(path_.current)];
  if (node.room == target_) {
    timer_->stop();
    arrive("已抵达目的地");
    return;
  }
  const int c = node.side;
  const int p = door_.partner(c);
  door_.door = c;
  timer_->stop();
  message("");
  path_.current = node.parent;
  // Set even when the crossing follows at once, because `cross` takes its side from here.
  pendingSide_ = c;
  if (!isRow(door_, p)) {
    cross();
    return;
  }
  // The partner's row holds the room and view from which the door is faced; if the player already
  // stands there, no turn is needed.
  const DoorRow& from = door_.d[size_t(p)];
  if (ctx_.room.room == from.room && ctx_.room.cam == from.view) {
    identityMessage(p);
    cross();
    return;
  }
  // Turn to the door first; it is crossed on the next tick.
  ctx_.room.floor = from.floor;
  ctx_.room.room = from.room;
  ctx_.room.cam = from.view;
  room_.turn(true);
  identityMessage(p);
  // Back to 500 ms, since an earlier crossing leaves the delay at 1000.
  timer_->setDelay(kDelay);
  timer_->start();
}

// Passes through the rooms without drawing them, then draws the target once. For a chain of nodes
// 2, 1, 0 the puzzle's `showMiti` runs twice, but `f_change` only once, as it is left out at the
// room whose parent is node 0.
void Move_Ai::transfer() {
  moved_ = true;
  Main* play = ctx_.play;
  const auto& nodes = path_.nodes;
  int n = path_.current;
  int last = n;  // the node whose parent is the target
  while (n >= 0 && nodes[size_t(n)].parent >= 0) {
    last = n;
    n = nodes[size_t(n)].parent;
    ctx_.room.room = nodes[size_t(n)].room;
    if (play) {
      auto& miti = play->miti();
      if (miti.size() > size_t(kPathCounter)) miti[size_t(kPathCounter)]->showMiti();
      if (nodes[size_t(n)].parent != 0) play->party().f_change();
    }
  }
  // `last` is the node just before the target, so its side leads into the target and that row
  // gives the floor.
  const int side = nodes[size_t(last)].side;
  if (isRow(door_, side)) ctx_.room.floor = door_.d[size_t(side)].floor;
  ctx_.room.room = target_;
  ctx_.room.cam = 1;
  // Key cards open a door for one passage only.
  for (DoorRow& row : door_.d)
    if (row.key >= kFirstCard && row.key <= kLastCard && row.state == 1) row.state = 6;
  // Room, floor and view must be set by now, as the redraw and the music read them from
  // `ctx_.room`.
  room_.turn();
  room_.bgm();
}

void Move_Ai::watchFade() {
  Clip* mc = ctx_.main.MC;
  Clip* black = mc ? mc->clip("black") : nullptr;
  if (!black) {
    stopWatching();
    return;
  }
  const int total = black->totalFrames();
  // With a 20-frame fade the player is moved at frame 10 and arrives at frame 20. The check at the
  // end still moves the player if the middle frame was never seen.
  if (!moved_ && black->currentFrame() == total / 2) transfer();
  if (black->currentFrame() == total) {
    if (!moved_) transfer();
    // Stops first, so a clip resting on its last frame does not arrive again.
    stopWatching();
    arrive("已抵达目的地。");
    ctx_.sounds.f_sound("on");
  }
}

void Move_Ai::stopWatching() {
  // An id of 0 means no listener, which lets the destructor call this after a finished fade.
  if (frameId_ == 0) return;
  if (ticker_) ticker_->off(frameId_);
  frameId_ = 0;
}

}  // namespace qm
