// The map of the play: which rooms have been visited, the small map on
// the play screen and the big map screen. One per play.
#pragma once
#include <vector>

#include "runtime/Events.h"

namespace qm {

struct Ctx;

class Map {
 public:
  static constexpr int kRooms = 200;
  explicit Map(Ctx& ctx);
  virtual ~Map() = default;

  // Fresh per-room lists at the start of a play.
  void init();
  // The room is visited; the small map is redrawn.
  void markVisited(int room);
  bool visited(int room) const { return room > 0 && room <= kRooms && this->room[size_t(room)] == 1; }

  // Redraws the small map `s_map` from the door table.
  virtual void mapShow() {}
  // A release on the play screen (the small map's double click).
  virtual void mouseUp(const Event& release) {}
  // Opens the big map screen.
  virtual void f_map() {}

  std::vector<int> room;  // by room 1..200: 1 once visited
  std::vector<int> plot;  // rooms a story blocks for automatic walks
  int autoMove = 0;

 protected:
  Ctx& ctx_;
};

}  // namespace qm
