// The map art (assets/clips/map.json, tools/make_map.py) holds every clip
// the map code looks up: a room clip per room on its floor, a door mark for
// every door side, view markers, lock-state and letter frames, and the big
// map's panel, buttons, legend and palette.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <string>

#include "app/GameHost.h"
#include "assets/Library.h"
#include "runtime/Stage.h"
#include "tests/world/ShippedWorld.h"
#include "world/Door.h"
#include "world/Floors.h"

namespace qm {
namespace {

using nlohmann::json;

const json& plan() { return test::shippedPlan(); }

// The room each door side lies in, from the world plan.
std::map<int, int> sideRooms() {
  std::map<int, int> out;
  for (auto& [room, r] : plan()["rooms"].items())
    for (auto& [side, view] : r["arrive"].items()) out[std::stoi(side)] = std::stoi(room);
  return out;
}

class MapArt : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() { lib_ = &test::shippedLibrary(); }
  void SetUp() override {
    ASSERT_TRUE(plan().contains("rooms"));
    stage = std::make_unique<Stage>(lib_);
    stage->setRoot(stage->createEmptyClip());
  }
  std::shared_ptr<Clip> make(const std::string& symbol) {
    auto c = stage->instantiate(symbol);
    if (c) stage->root()->addChild(c);
    return c;
  }
  static const Library* lib_;
  std::unique_ptr<Stage> stage;
};
const Library* MapArt::lib_ = nullptr;

// Both floor clips: the big map's and the small map's.
TEST_P(MapArt, EveryRoomHasItsClipOnItsFloorAndEveryDoorSideAMark) {
  auto floors = make(GetParam());
  ASSERT_TRUE(floors) << GetParam();
  EXPECT_GE(floors->totalFrames(), 10);
  // frame = floor + 4
  for (auto& [key, r] : plan()["rooms"].items()) {
    const int room = std::stoi(key);
    const int floor = r["floor"].get<int>();
    floors->gotoAndStop(floor + 4);
    Clip* rc = floors->clip("m" + key);
    ASSERT_TRUE(rc) << "no room clip m" << key << " on floor " << floor;
    EXPECT_TRUE(rc->clip("r")) << "room " << room << " has no shape r";
    const int views = int(r["views"].size());
    for (int v = 1; v <= std::min(views, 8); ++v)
      EXPECT_TRUE(rc->child("c" + std::to_string(v))) << "room " << room << " has no marker of view " << v;
    // and on no other floor
    for (int other = -2; other <= 6; ++other) {
      if (other == 0 || other == floor) continue;
      floors->gotoAndStop(other + 4);
      EXPECT_FALSE(floors->child("m" + key)) << "room " << room << " also on floor " << other;
    }
  }
  // A door side is marked on its room's floor by its own mark, or, when both
  // sides lie on one floor, by the mark of the odd side.
  const auto lies = sideRooms();
  int sides = 0;
  for (const DoorSideData& s : shippedDoorSides()) {
    auto at = lies.find(s.side);
    ASSERT_NE(at, lies.end()) << "side " << s.side << " lies in no room";
    const int floor = floorOf(at->second);
    floors->gotoAndStop(floor + 4);
    bool marked = floors->clip("d" + std::to_string(s.side)) != nullptr;
    if (!marked && s.side % 2 == 0) {
      auto odd = lies.find(s.side - 1);
      marked = odd != lies.end() && floorOf(odd->second) == floor && floors->clip("d" + std::to_string(s.side - 1));
    }
    EXPECT_TRUE(marked) << "door side " << s.side << " (room " << at->second << ") has no mark on floor " << floor;
    ++sides;
  }
  EXPECT_EQ(sides, 224);
}

INSTANTIATE_TEST_SUITE_P(BothMaps, MapArt, ::testing::Values("MapFloors", "SmallMapFloors"));

TEST_F(MapArt, DoorMarksHaveAFrameForEveryKeyAndALetterBadge) {
  auto d = make("MapDoor");
  ASSERT_TRUE(d);
  // locked, open, out of order, neutral, then key item k at frame k + 10 (items 0..108)
  EXPECT_GE(d->totalFrames(), 108 + 10);
  Clip* letter = d->clip("mc");
  ASSERT_TRUE(letter);
  EXPECT_GE(letter->totalFrames(), 9);  // frame 1 none, k + 1 letter k
  letter->gotoAndStop(2);
  EXPECT_TRUE(letter->clip("mc")) << "the letter's tinted inner mc";
}

TEST_F(MapArt, TheBigMapHasItsPanelButtonsLegendAndPalette) {
  auto big = make("BigMap");
  ASSERT_TRUE(big);
  ASSERT_EQ(big->totalFrames(), 2);
  big->gotoAndStop(2);
  for (const char* name : {"mc", "window", "skin", "pic", "t", "t_aim", "t_line", "t_room", "t_lock", "t_note", "btn1",
                           "btn2", "fd", "sx", "back", "go", "note", "flag"})
    EXPECT_TRUE(big->child(name)) << name;
  ASSERT_TRUE(big->clip("pic") && big->clip("pic")->clip("mc"));
  EXPECT_TRUE(big->clip("pic")->clip("mc")->clip("r")) << "the preview is a view clip with its camera layer";
  ASSERT_TRUE(big->clip("go") && big->clip("go")->child("mc"));
  EXPECT_EQ(big->clip("go")->child("mc")->alpha, 0);
  int letters = 0, colours = 0;
  for (auto& c : big->clip("note")->children()) letters += c->asClip() ? 1 : 0;
  for (auto& c : big->clip("flag")->children())
    if (Clip* s = c->asClip()) {
      ++colours;
      EXPECT_EQ(s->totalFrames(), 2);
    }
  EXPECT_GE(letters, 1);
  EXPECT_EQ(colours, 10);
  auto flag = make("Flag");
  ASSERT_TRUE(flag);
  EXPECT_EQ(flag->totalFrames(), 10);
  auto small = make("SmallMap");
  ASSERT_TRUE(small);
  EXPECT_TRUE(small->clip("mc"));
  EXPECT_TRUE(small->child("window"));
}

}  // namespace
}  // namespace qm
