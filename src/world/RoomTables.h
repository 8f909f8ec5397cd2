// The turning tables and room titles of the building, read from
// assets/world/rooms.json (made by tools/make_world.py).
#pragma once
#include <map>
#include <string>
#include <vector>

namespace qm {

struct Turn {
  int clip;    // arrow 1..4 ("f" + n in the arrow overlay) or hotspot ("h" + n in the camera layer)
  int target;  // view number, or kSCam
};

struct RoomTables {
  static constexpr int kSCam = -1;   // the target "s_cam": back to the view held in s_cam
  static constexpr int kTitles = 166;

  // f and h by room; each a list by view (view v at v - 1) of the pairs in order.
  std::map<int, std::vector<std::vector<Turn>>> f, h;
  std::vector<std::string> tt = std::vector<std::string>(kTitles + 1);  // titles, entries 1..166

  const std::vector<Turn>* arrows(int room, int view) const { return at(f, room, view); }
  const std::vector<Turn>* hotspots(int room, int view) const { return at(h, room, view); }
  const std::string& title(int room) const;

  // Reads the file; false (and an error text) when it cannot be used.
  bool load(const std::string& path, std::string* error = nullptr);

 private:
  static const std::vector<Turn>* at(const std::map<int, std::vector<std::vector<Turn>>>& t, int room, int view);
};

}  // namespace qm
