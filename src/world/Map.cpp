#include "world/Map.h"

namespace qm {

Map::Map(Ctx& ctx) : ctx_(ctx) { init(); }

void Map::init() {
  room.assign(kRooms + 1, 0);
  plot.clear();
  autoMove = 0;
}

void Map::markVisited(int r) {
  if (r > 0 && r <= kRooms) room[size_t(r)] = 1;
  mapShow();
}

}  // namespace qm
