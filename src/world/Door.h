// The doors of the building: the door table (one row per door side, sides
// paired odd/even), the lock messages, the passed marks and the letters
// that mark some doors. One Door per play, made by the play controller;
// story scripts, puzzles and items write lock states straight into `d`.
#pragma once
#include <array>
#include <span>
#include <string>
#include <vector>

#include "world/DoorHost.h"

namespace qm {

// One row of the door table (columns 0 to 7). A row with room 0 is empty:
// no door side has that number.
struct DoorRow {
  int state = -1;        // 0: lock state (see Door::info); -1 only in empty rows
  int key = -1;          // 1: key item for state 0, key card for state 6; -1 the empty text
  int floor = 0;         // 2: arrival floor
  int room = 0;          // 3: arrival room, 0 in an empty row
  int view = 0;          // 4: arrival view
  std::string kind;      // 5: passage kind "1".."6", read on the partner side by the passage
  int flash = 0;         // 6: flash colour kind 1..3, 0 absent
  int partner = 0;       // 7: partner side, 0 absent (the odd/even neighbour)

  bool empty() const { return room == 0; }
};

// A door side as it lies in a room: entry of Door::r.
struct DoorAt {
  int side = 0;  // the door side lying in the room
  int view = 0;  // the view of the room shown on arriving through that side
  bool operator==(const DoorAt&) const = default;
};

// One letter of the letter table.
struct DoorLetter {
  int state = 0;           // 0 not yet activated, 1 activated, other values: no letter
  std::string symbol;      // shown on the map
  std::vector<int> sides;  // the door sides it marks
};

// The shipped world's door sides, in side order (DoorTable.cpp). The
// arrival floor is not written: it is the floor of the arrival room.
struct DoorSideData {
  int side;
  int state;
  int key;           // -1 none
  int room;          // arrival room
  const char* kind;  // passage kind
  int flash;         // 0 none
  int view;          // arrival view
};
std::span<const DoorSideData> shippedDoorSides();

class Door {
 public:
  static constexpr int kSides = 300;  // door side numbers 0..299 (0 unused)
  static constexpr int kRooms = 200;  // rooms 1..200

  // Fills the messages, the shipped table and r. The host must outlive the Door.
  explicit Door(DoorHost& host);

  // The partner side: column 7 when set, else the odd/even neighbour.
  int partner(int n) const;
  // n + 1 for odd n, n - 1 for even n. The passage and unlocking use this one.
  static int oddEvenNeighbour(int n) { return n % 2 != 0 ? n + 1 : n - 1; }

  // Rebuilds r from d. Call after d's rows change rooms or views (a load).
  void f_room();

  // The message a click on closed side n shows when nothing is held (rich text).
  std::string lockMessage(int n) const;

  // Tries the lock of the clicked side `door` with the held item; true when
  // it has just been opened (the caller then redraws the view).
  bool f_door();
  // Opens side n, together with its neighbour when that is locked or bolted.
  void f_unlock(int n);
  // Passes side n (or `door` when n is -1): marks both sides passed, opens
  // them, re-locks identity doors, blocks input and starts the passage.
  void crossTheDoor(int n = -1);

  // The unactivated letters marking `door`: without reveal, note them for a
  // story scene (nowLetter, letterPlot) and block input; with reveal,
  // activate them and show their clips activated.
  void f_letter(bool reveal = false);
  // Shows every letter clip of the current view at the frame of its state.
  void showLetter();
  // True when an unactivated letter marks side n.
  bool redLetter(int n) const;

  // A click on door side n of the current view, once the view code has found
  // the side under the pointer: try the lock, or pass the open door.
  void roomTurnClick(int n);
  // Side n has a row, so a click on its clip is taken (roomTurnClick acts).
  bool takesClick(int n) const { return isRow(n); }

  std::array<DoorRow, kSides> d;              // the door table by side
  int door = -1;                              // the side last clicked, -1 none
  std::vector<std::string> info;              // lock messages by state, 21 and 22 message parts
  std::array<int, kSides> zt{};               // 1 for each side passed (either way), else 0
  std::array<bool, kSides> plotControl{};     // sides a story scene takes over once unlocked
  std::vector<std::vector<DoorAt>> r;         // by room 0..kRooms (0 unused): the sides lying in it
  std::vector<DoorLetter> letter;             // letter k (from 1) is letter[k - 1]
  int nowLetter = 0;                          // number k of the letter last found at a clicked door, 0 none
  bool letterPlot = false;                    // an unactivated letter was met at a clicked door

 private:
  bool valid(int n) const { return n > 0 && n < kSides; }
  bool isRow(int n) const { return valid(n) && !d[n].empty(); }
  std::string message(int state) const;  // info entry, empty for states without one
  void openWithHeldItem(int n);

  DoorHost& host_;
};

}  // namespace qm
