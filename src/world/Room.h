// The current room and camera view on screen: turning by arrows and
// hotspots, and redrawing the view with everything in it (`turn`).
//
// The screen clip holds the view clip `mc` (one frame per room, with the
// room title `t_room`, the pain overlay `red` and the camera layer `r`, one
// frame per view) and the arrow overlay `fx` (arrows f1..f4: frame 1 shown,
// frame 2 not).
#pragma once
#include <memory>
#include <vector>

#include "runtime/Clip.h"
#include "world/RoomTables.h"

namespace qm {

struct Ctx;
class Door;

// What a redraw asks of the rest of the play; each hook may do nothing.
class RoomHost {
 public:
  virtual ~RoomHost() = default;
  virtual void refreshPuzzles() {}             // every puzzle's showMiti, in list order
  virtual bool loading() const { return false; }  // a snapshot is being read
  virtual void roomChangeStamina() {}          // the party pays for entering another room
  virtual void showChange() {}                 // pain overlay and ranks bar
  virtual void markVisited(int room) {}        // the map marks the room and redraws the small map
  virtual void showItems() {}                  // every item's showItem and special
  virtual void showLetters() {}                // the door letters of the view
};

class Room {
 public:
  static constexpr int kViewW = 600, kViewH = 400;  // the view area in view-clip units
  static constexpr int kHolders = 50;               // item holders mc1..mc50

  Room(Ctx& ctx, const RoomTables& tables, RoomHost& host);

  // Arrows of the current view and the room title.
  void camShow();
  // Turns by the arrow or hotspot that is the release's target; true when it turned.
  bool camTurn(const Event& release);
  // The arrows and hotspots of the current view that camTurn turns by, arrows first.
  struct TurnSpot {
    DisplayObject* clip;
    Turn turn;
    bool hotspot;
  };
  std::vector<TurnSpot> turnSpots() const;
  // The door side whose clip in the current view `o` is, 0 for any other object.
  int doorSideOf(const DisplayObject* o) const;
  // Redraws the current view. With a preview clip, draws room/view into it
  // and leaves the current place and screen clip untouched.
  void turn(bool sound = false, Clip* preview = nullptr, int previewRoom = -1, int previewView = -1,
            bool markVisited = true, bool refreshPuzzles = true);
  // The current room's music.
  void bgm();
  // A release on a door side of the view: tries its lock or passes it.
  void roomTurn(const Event& release);
  // Passes side n (or the door last clicked when n is -1).
  void crossTheDoor(int n = -1);
  // The play's door object (clicks and passages need it).
  void setDoor(Door* door) { door_ = door; }

  Clip* viewClip() const;
  Clip* cameraLayer() const;
  Clip* arrows() const;

 private:
  Ctx& ctx_;
  const RoomTables& t_;
  RoomHost& host_;
  Door* door_ = nullptr;
};

}  // namespace qm
