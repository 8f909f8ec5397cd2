/*
 * Fills the arrow, hotspot and title tables from JSON and answers lookups in them. Pairs are
 * appended, so `load` expects a fresh object.
 */
#include "world/RoomTables.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace qm {

// Views count from 1, so view 3 is at index 2. An unknown room, an absent view and an empty list
// all give null, leaving callers one case to test.
const std::vector<Turn>* RoomTables::at(const std::map<int, std::vector<std::vector<Turn>>>& t, int room, int view) {
  auto it = t.find(room);
  if (it == t.end() || view < 1 || view > int(it->second.size())) return nullptr;
  const auto& v = it->second[size_t(view - 1)];
  return v.empty() ? nullptr : &v;
}

const std::string& RoomTables::title(int room) const {
  static const std::string kNone;
  return room >= 1 && room <= kTitles ? tt[size_t(room)] : kNone;
}

bool RoomTables::load(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = path + ": " + why;
    return false;
  };
  std::ifstream in(path);
  if (!in) return fail("cannot be read");
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(in);
    for (auto& [key, room] : doc.at("rooms").items()) {
      int n = std::stoi(key);
      if (n >= 1 && n <= kTitles) tt[size_t(n)] = room.value("title", std::string());
      auto& fv = f[n];
      auto& hv = h[n];
      for (auto& view : room.at("views")) {
        size_t v = view.at("view").get<size_t>();
        if (v < 1) return fail("room " + key + " has a view 0");
        // Both lists grow together, and views may come in any order; skipped ones stay empty.
        if (fv.size() < v) fv.resize(v), hv.resize(v);
        for (auto& a : view.value("arrows", nlohmann::json::array())) {
          // Any string target becomes `kSCam`, so `[2, "s_cam"]` is stored as {2, -1}.
          int target = a[1].is_string() ? kSCam : a[1].get<int>();
          fv[v - 1].push_back({a[0].get<int>(), target});
        }
        for (auto& s : view.value("hotspots", nlohmann::json::array()))
          hv[v - 1].push_back({s[0].get<int>(), s[1].get<int>()});
      }
    }
  } catch (const std::exception& e) {
    // Also catches a room key that is not a number, since `stoi` throws.
    return fail(e.what());
  }
  return true;
}

}  // namespace qm
