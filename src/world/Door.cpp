/*
 * Holds the lock state of the door sides and decides what a click on one does. roomTurnClick sends
 * a side whose state is not 1 to f_door, which checks the held item and opens through f_unlock; a
 * side in state 1 goes through f_letter and then crossTheDoor. These steps share the table d and
 * the clicked side in `door`, while r is derived from d by f_room. Items, messages, sounds, the
 * play state and the passage itself are reached through the host.
 */
#include "world/Door.h"

#include "world/Floors.h"

namespace qm {
namespace {

constexpr int kMasterKey = 0;      // item 0 opens every locked, identity or lift door
constexpr int kNumberedKeys = 10;  // keys up to this index are shown by keyhole number
constexpr int kFirstCard = 11;     // key cards 11..16
constexpr int kLastCard = 16;
constexpr int kStoryDoor = 43;     // the one side a story scene takes over once unlocked

const std::string kGreen = "<font color='#00ff00'>";
const std::string kFontEnd = "</font>";

// The index is the lock state. Entries not filled in stay empty, so a click on a door in such a
// state shows no text.
std::vector<std::string> lockMessages() {
  std::vector<std::string> m(23);
  m[0] = "锁住了。";
  m[2] = "解开了反锁的门。";
  m[3] = "此门只能单向通行。";
  m[4] = "门被抵住了，无法打开……";
  m[5] = "动力不足，无法打开……";
  m[6] = "此门需要身份验证：";
  m[8] = "上去的路被堵住了。";
  m[9] = "下去的路被堵住了。";
  m[11] = "电梯门异常，无法开启。";
  m[12] = "危险！不要把门打开……";
  m[13] = "门锁有被撬开过的痕迹。";
  m[14] = "滚烫的门把手。";
  m[20] = "无法打开。";
  m[21] = "锁住了，";
  m[22] = "门锁解除。";
  return m;
}

}  // namespace

Door::Door(DoorHost& host) : info(lockMessages()), host_(host) {
  for (const DoorSideData& s : shippedDoorSides()) {
    DoorRow& row = d[s.side];
    row.state = s.state;
    row.key = s.key;
    row.floor = floorOf(s.room);
    row.room = s.room;
    row.view = s.view;
    row.kind = s.kind;
    row.flash = s.flash;
  }
  plotControl[kStoryDoor] = true;
  // Has to follow the loop, because r is built from the finished rows.
  f_room();
}

// With no partner set, 5 gives 6 and 6 gives 5. The result may have no row, so callers test it
// with isRow.
int Door::partner(int n) const {
  if (valid(n) && d[n].partner != 0) return d[n].partner;
  return oddEvenNeighbour(n);
}

// A row tells where its side arrives, so the side lying in that room is the partner. If side 5
// arrived in room 12, r[12] would get side 6 with the view from row 5.
void Door::f_room() {
  r.assign(kRooms + 1, {});
  for (int n = 1; n < kSides; ++n) {
    const DoorRow& row = d[n];
    if (row.empty() || row.room < 1 || row.room > kRooms) continue;
    // A side whose partner row is empty (201, 209) has nothing lying opposite.
    const int p = partner(n);
    if (!isRow(p)) continue;
    r[row.room].push_back({p, row.view});
  }
}

std::string Door::message(int state) const {
  return state >= 0 && state < static_cast<int>(info.size()) ? info[state] : std::string();
}

std::string Door::lockMessage(int n) const {
  if (!valid(n)) return {};
  const DoorRow& row = d[n];
  if (row.state == 6) {
    if (row.key < 0) return message(6);
    return message(6) + kGreen + "【" + host_.cardKey(row.key) + "】" + kFontEnd;
  }
  // Key 10 is shown as a keyhole number, key 11 by its item name; with no key the plain message
  // for state 0 is used.
  if (row.state == 0 && row.key >= 0) {
    if (row.key <= kNumberedKeys)
      return message(21) + kGreen + "【" + std::to_string(row.key) + "】" + kFontEnd + "号锁孔。";
    return message(21) + "需要" + kGreen + "【" + host_.itemName(row.key) + "】" + kFontEnd + "。";
  }
  return message(row.state);
}

void Door::openWithHeldItem(int n) {
  f_unlock(n);
  host_.sub_now_item();
  host_.setMessage(message(22));
}

bool Door::f_door() {
  const int n = door;
  if (!isRow(n)) return false;
  const int held = host_.now_item();
  const int state = d[n].state;
  const int key = d[n].key;
  host_.clearMessage();

  // Tested before the door's own key, so item 0 works whatever `key` holds. It is also the one
  // item that opens state 7 here.
  if ((state == 0 || state == 6 || state == 7) && held == kMasterKey) {
    openWithHeldItem(n);
    return true;
  }
  if ((state == 0 && key >= 0) || state == 6) {
    // The test for key >= 0 matters: empty hands are -1, as is a missing key, and the two would
    // otherwise match on a state 6 door.
    if (key >= 0 && held == key) {
      openWithHeldItem(n);
      return true;
    }
    // Some other item held: the door says nothing, the controller may drop it.
    if (held == -1) {
      host_.setMessage(lockMessage(n));
      host_.f_sound("lock");
    }
    return false;
  }
  if (held != -1) return false;
  host_.setMessage(message(state));
  // These two states open on the click itself, with empty hands.
  if (state == 2 || state == 13) {
    f_unlock(n);
    return true;
  }
  if (state == 0 || state == 3 || state == 20) host_.f_sound("lock");
  return false;
}

void Door::f_unlock(int n) {
  if (!isRow(n)) return;
  const int p = oddEvenNeighbour(n);
  const int ps = isRow(p) ? d[p].state : -1;
  // A neighbour locked (0) or bolted (2) opens along with this side. A blocked neighbour (4)
  // passes its block on, so this side becomes 4 instead of 1. In other cases the neighbour is left
  // as it is.
  if (ps == 0 || ps == 2) {
    d[n].state = 1;
    d[p].state = 1;
  } else if (ps == 4) {
    d[n].state = 4;
  } else {
    d[n].state = 1;
  }
  // Such a side goes to 10 instead of 1, and just once, since the mark is cleared here.
  if (d[n].state == 1 && plotControl[n]) {
    plotControl[n] = false;
    d[n].state = 10;
  }
  host_.f_sound("unlock");
  host_.mapShow();
}

void Door::crossTheDoor(int n) {
  if (n != -1) door = n;
  n = door;
  if (!isRow(n)) return;
  zt[n] = 1;
  d[n].state = 1;
  plotControl[n] = false;

  // An empty partner row (sides 201, 209) is no side: leave it alone.
  const int p = partner(n);
  if (isRow(p)) {
    zt[p] = 1;
    // States 3 and 20 on the far side survive a passage, so a one-way door stays closed from
    // behind.
    if (d[p].state != 3 && d[p].state != 20) d[p].state = 1;
  }

  // Reads the play state before it is set to 0 below. In auto walk the letter is activated at
  // once, without noting a story scene.
  if (host_.isAutoWalk(host_.playState())) f_letter(true);

  // Key cards only open a door for one passage.
  for (DoorRow& row : d)
    if (row.key >= kFirstCard && row.key <= kLastCard && row.state == 1) row.state = 6;

  host_.setPlayState(0);
  host_.startPassage(n, oddEvenNeighbour(n));
}

void Door::f_letter(bool reveal) {
  for (size_t i = 0; i < letter.size(); ++i) {
    DoorLetter& l = letter[i];
    if (l.state != 0) continue;
    bool marks = false;
    for (int s : l.sides) marks = marks || s == door;
    if (!marks) continue;
    const int k = static_cast<int>(i) + 1;
    // When several letters mark the door, the last one in the table is kept.
    nowLetter = k;
    if (reveal) {
      l.state = 1;
      if (host_.hasLetterClip(k)) host_.showLetterFrame(k, 3);
    } else {
      host_.setPlayState(0);
      letterPlot = true;
    }
  }
}

void Door::showLetter() {
  for (size_t i = 0; i < letter.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    if (!host_.hasLetterClip(k)) continue;
    const int state = letter[i].state;
    host_.showLetterFrame(k, state == 1 ? 3 : state == 0 ? 2 : 1);
  }
}

bool Door::redLetter(int n) const {
  for (const DoorLetter& l : letter) {
    if (l.state != 0) continue;
    for (int s : l.sides)
      if (s == n) return true;
  }
  return false;
}

void Door::roomTurnClick(int n) {
  if (!takesClick(n)) return;
  door = n;
  if (d[n].state != 1) {
    // Unlocking only redraws the view; passing through takes another click.
    if (f_door()) host_.turn();
    return;
  }
  if (host_.now_item() != -1) return;
  f_letter(false);
  // f_letter sets the play state to 0 when it finds an unactivated letter, which stops the passage
  // here.
  if (host_.playState() != 1) return;
  crossTheDoor();
}

}  // namespace qm
