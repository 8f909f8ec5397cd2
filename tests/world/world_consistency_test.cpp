// The door table and the layout of the rooms describe the same building.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "world/Door.h"

namespace qm {
namespace {


TEST(WorldConsistency, EachSideArrivesInTheViewWhereItsPartnerIsDrawn) {
  std::ifstream f(std::string(QM_SOURCE_DIR) + "/assets/world/rooms.json");
  ASSERT_TRUE(f);
  auto rooms = nlohmann::json::parse(f)["rooms"];
  NullDoorHost host;
  Door door(host);
  int checked = 0;
  for (int n = 1; n < Door::kSides; ++n) {
    const DoorRow& row = door.d[size_t(n)];
    if (row.empty()) continue;
    int p = door.partner(n);
    if (door.d[size_t(p)].empty()) continue;  // a sealed side with nothing behind it
    auto room = rooms[std::to_string(row.room)];
    ASSERT_TRUE(room.contains("arrive")) << "room " << row.room;
    ASSERT_TRUE(room["arrive"].contains(std::to_string(p))) << "side " << p << " is not drawn in room " << row.room;
    int view = room["arrive"][std::to_string(p)].get<int>();
    EXPECT_EQ(row.view, view) << "side " << n << " arrives in room " << row.room;
    bool drawn = false;
    for (auto& v : room["views"])
      if (v["view"] == view)
        for (auto& d : v["doors"]) drawn |= d.get<int>() == p;
    EXPECT_TRUE(drawn) << "side " << p << " is not in view " << view << " of room " << row.room;
    EXPECT_EQ(row.floor, room["floor"].get<int>()) << "side " << n;
    ++checked;
  }
  EXPECT_EQ(checked, 222);  // every side but the two sealed ones
}

}  // namespace
}  // namespace qm
