// The play controller. A play's set-up, input dispatch and end live here.
// So far: the play starts in room 1, floor -2, view 3, the arrows and
// hotspots turn the view, and "返回菜单" hands back to the menu.
#pragma once
#include <memory>

#include "runtime/Clip.h"
#include "world/Room.h"
#include "world/RoomTables.h"

namespace qm {

struct Ctx;

class Main {
 public:
  explicit Main(Ctx& ctx);
  ~Main();
  // The per-frame step of the play; false once the play has ended.
  bool frame();
  // The current room's music.
  void bgm();
  Room* room() const { return room_.get(); }

 private:
  void onRelease(Event& e);
  void endPlay();
  Ctx& ctx_;
  std::weak_ptr<Clip> screen_;
  ListenerId releaseId_ = 0;
  RoomTables tables_;
  RoomHost roomHost_;  // items, puzzles, party and map join later
  std::unique_ptr<Room> room_;
};

}  // namespace qm
