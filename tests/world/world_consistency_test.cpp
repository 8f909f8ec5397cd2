// The door table and the layout of the rooms describe the same building.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "world/Door.h"

namespace qm {
namespace {

class NullHost : public DoorHost {
 public:
  int now_item() const override { return -1; }
  void sub_now_item() override {}
  std::string itemName(int) const override { return ""; }
  std::string cardKey(int) const override { return ""; }
  void setMessage(const std::string&) override {}
  void clearMessage() override {}
  void f_sound(const std::string&) override {}
  void mapShow() override {}
  double playState() const override { return 1; }
  void setPlayState(double) override {}
  bool isAutoWalk(double) const override { return false; }
  void startPassage(int, int) override {}
  void turn() override {}
  bool hasLetterClip(int) const override { return false; }
  void showLetterFrame(int, int) override {}
};

TEST(WorldConsistency, EachSideArrivesInTheViewWhereItsPartnerIsDrawn) {
  std::ifstream f(std::string(QM_SOURCE_DIR) + "/assets/world/rooms.json");
  ASSERT_TRUE(f);
  auto rooms = nlohmann::json::parse(f)["rooms"];
  NullHost host;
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
