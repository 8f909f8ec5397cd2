// The player's place in the building (Room's class-wide fields) and the
// music each room plays.
#pragma once
#include <string>

namespace qm {

struct RoomFields {
  int room = 1;    // current room
  int floor = -2;  // -2, -1, 1..6
  int cam = 3;     // current camera view, from 1
  int s_cam = 3;   // the view to return to
  // True while the big map's preview draws a view into its own clip (the
  // place above is then the preview's); never saved.
  bool preview = false;
};

// "m_诡异" in rooms 55 and 63, "m_bgm" everywhere else.
inline std::string roomMusicKey(int room) { return room == 55 || room == 63 ? "m_诡异" : "m_bgm"; }

}  // namespace qm
