// Turning between camera views with the building's real tables, on a small
// stand-in play screen.
#include <gtest/gtest.h>

#include "assets/Library.h"
#include "shell/Ctx.h"
#include "world/Room.h"

namespace qm {
namespace {

// Builds the library text. Both the view and the arrow overlay sit 50 down the screen, so a spot
// at y 300 in the view is at y 350 on the stage, where the tests release.
std::string screenJson() {
  // View clip: a frame per room (1..166); camera layer: 12 views, hotspots
  // h1..h10 spread over the view, h9 placed outside the 600 x 400 area.
  std::string hs;
  for (int i = 1; i <= 10; ++i) {
    // Spots are 40 wide and 55 apart, so neighbours leave a gap of 15 and one release meets one
    // spot: h1 starts at x 20, h2 at 75, h10 at 515. The row also stays clear of the four arrows.
    int x = i == 9 ? 620 : 20 + (i - 1) * 55, y = i == 9 ? 420 : 300;
    hs += R"({"name": "h)" + std::to_string(i) + R"(", "symbol": "Spot", "x": )" + std::to_string(x) +
          R"(, "y": )" + std::to_string(y) + "},";
  }
  // Closes the list without a trailing comma. It is an item holder, left visible here so that
  // hiding it has to come from turn().
  hs += R"({"name": "mc1", "symbol": "Spot", "x": 300, "y": 10})";
  // The arrow's shape is on its first frame only, so an arrow stopped on frame 2 shows nothing.
  return R"({"symbols": {
    "Spot": {"layers": [{"shape": [{"rect": [0, 0, 40, 40], "fill": "#ffffff"}]}]},
    "Arrow": {"frames": 2, "layers": [{"frames": 1, "shape": [{"rect": [0, 0, 30, 30], "fill": "#c09a62"}]}]},
    "Pulse": {"frames": 10, "layers": []},
    "Red": {"layers": [{"name": "mc", "symbol": "Pulse"}]},
    "Cam": {"frames": 12, "layers": [)" + hs + R"(]},
    "View": {"frames": 166, "layers": [
      {"shape": [{"rect": [0, 0, 600, 400], "fill": "#101010"}]},
      {"name": "r", "symbol": "Cam"},
      {"name": "red", "symbol": "Red", "visible": false},
      {"name": "t_room", "text": {"w": 300, "h": 20}}]},
    "Fx": {"layers": [{"name": "f1", "symbol": "Arrow", "x": 560, "y": 200}, {"name": "f2", "symbol": "Arrow", "x": 10, "y": 200},
                      {"name": "f3", "symbol": "Arrow", "x": 10, "y": 360}, {"name": "f4", "symbol": "Arrow", "x": 560, "y": 360}]},
    "Screen": {"layers": [{"name": "mc", "symbol": "View", "y": 50}, {"name": "fx", "symbol": "Fx", "y": 50},
                          {"name": "tt", "text": {"w": 600, "h": 30}, "y": 460}]}}})";
}

// Counts what a turn reports, and lets a test switch loading on.
class RecordingRoomHost : public RoomHost {
 public:
  void roomChangeStamina() override { ++stamina; }
  void markVisited(int room) override { visited.push_back(room); }
  bool loading() const override { return isLoading; }
  int stamina = 0;
  bool isLoading = false;
  std::vector<int> visited;
};

class RoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(lib.loadText(screenJson(), "screen.json"));
    std::string err;
    ASSERT_TRUE(tables.load(std::string(QM_SOURCE_DIR) + "/assets/world/rooms.json", &err)) << err;
    // The library must be loaded before anything is instantiated from it. The fixture keeps owning
    // the screen, as ctx holds only a plain pointer to it.
    screen = stage.instantiate("Screen");
    stage.setRoot(screen);
    ctx.main.MC = screen.get();
  }
  // Starts each case with a new Room and with both view fields equal, so no earlier view is
  // remembered. The turn() here reports to the host too, so tests read their base counts after
  // this call.
  void place(int room, int view, int floor = 5) {
    ctx.room = {room, floor, view, view};
    room_ = std::make_unique<Room>(ctx, tables, host);
    room_->turn();
  }
  // Releases on a clip and hands the release to camTurn.
  bool releaseOn(DisplayObject* o) {
    Rect b = o->getBounds();
    double x = b.x + b.w / 2, y = b.y + b.h / 2;
    Event e(EventType::Release);
    // The target is whatever the stage finds at the centre of the clip, not the clip itself, so a
    // hidden or covered clip is not reported as hit.
    e.stageX = x, e.stageY = y, e.target = stage.hitTarget(x, y);
    return room_->camTurn(e);
  }
  Clip* arrow(int n) { return screen->clip("fx")->clip("f" + std::to_string(n)); }
  // Looked up afresh on each call, since a turn changes the frame of the camera layer.
  Clip* spot(int n) { return room_->cameraLayer()->clip("h" + std::to_string(n)); }

  Library lib;
  Stage stage{&lib};
  Random rng;
  DateClock clock;
  StoreDb db{":memory:"};
  RecordingSoundBackend sound;
  // Members are built in this order and destroyed in reverse: ctx needs the five before it, and
  // room_ comes last because it works on ctx, tables and host.
  Ctx ctx{stage, rng, clock, db, sound, Platform{}};
  RoomTables tables;
  RecordingRoomHost host;
  std::shared_ptr<Clip> screen;
  std::unique_ptr<Room> room_;
};

TEST_F(RoomTest, ArrowsShowPerViewAndTheTitleIsSet) {
  place(51, 1);  // view 1: arrows 3 -> 2 and 1 -> 3
  EXPECT_EQ(arrow(1)->currentFrame(), 1);
  EXPECT_EQ(arrow(2)->currentFrame(), 2);
  EXPECT_EQ(arrow(3)->currentFrame(), 1);
  EXPECT_EQ(arrow(4)->currentFrame(), 2);
  EXPECT_EQ(room_->viewClip()->text("t_room")->text(), "洋馆●北走廊");
  EXPECT_FALSE(room_->viewClip()->text("t_room")->mouseEnabled);
  EXPECT_EQ(room_->viewClip()->currentFrame(), 51);
}

TEST_F(RoomTest, Room51View3ReturnsToTheViewItWasEnteredFrom) {
  for (int from : {1, 2}) {
    place(51, from);
    ASSERT_TRUE(releaseOn(arrow(1)));  // 1 -> view 3 from either side
    EXPECT_EQ(ctx.room.cam, 3);
    EXPECT_EQ(ctx.room.s_cam, from);
    ASSERT_TRUE(releaseOn(arrow(1)));  // "s_cam"
    EXPECT_EQ(ctx.room.cam, from);
    // An ordinary turn would leave 3 here, the view just left.
    EXPECT_EQ(ctx.room.s_cam, from);  // keeps its value
  }
}

TEST_F(RoomTest, AnArrowEmptiesTheMessageLineAndAHotspotDoesNot) {
  place(1, 2);  // view 2: arrow 1 -> 1
  screen->text("tt")->setText("得到了什么。");
  ASSERT_TRUE(releaseOn(arrow(1)));
  EXPECT_EQ(ctx.room.cam, 1);
  EXPECT_EQ(screen->text("tt")->text(), "");
  // Set again because the arrow emptied it; this time the text has to survive the turn.
  screen->text("tt")->setText("得到了什么。");
  ASSERT_TRUE(releaseOn(spot(1)));  // view 1: hotspot 1 -> 2
  EXPECT_EQ(ctx.room.cam, 2);
  EXPECT_EQ(ctx.room.s_cam, 1);
  EXPECT_EQ(screen->text("tt")->text(), "得到了什么。");
  EXPECT_EQ(sound.requests.back().asset, "S_step1");  // the turn sound
}

TEST_F(RoomTest, AReleaseOffTheArrowsAndHotspotsTurnsNothing) {
  place(46, 1);  // hotspots 1 -> 3 and 10 -> 12
  EXPECT_FALSE(releaseOn(spot(2)));  // not one of this view's hotspots
  EXPECT_FALSE(releaseOn(arrow(2)));  // hidden arrow, not in the view's list
  EXPECT_EQ(ctx.room.cam, 1);
  // Both refusals left the view at 1, so its list still applies. The full number counts: h10 read
  // as h1 would lead to view 3.
  ASSERT_TRUE(releaseOn(spot(10)));
  EXPECT_EQ(ctx.room.cam, 12);
}

TEST_F(RoomTest, AHotspotOutsideTheViewAreaNeverTurns) {
  // Room 46 view 2 lists hotspots 2 -> 4, 3 -> 5 and 4 -> 6; move h2 out of the view.
  place(46, 2);
  spot(2)->x = 620;
  spot(2)->y = 420;
  EXPECT_FALSE(releaseOn(spot(2)));
  EXPECT_EQ(ctx.room.cam, 2);
  // h3 was not moved and still turns, so h2 was refused for its position and not for the view's
  // list.
  ASSERT_TRUE(releaseOn(spot(3)));
  EXPECT_EQ(ctx.room.cam, 5);
}

TEST_F(RoomTest, OnlyEnteringAnotherRoomCostsStaminaAndLoadingCostsNothing) {
  place(51, 1);
  int base = host.stamina;
  ASSERT_TRUE(releaseOn(arrow(3)));  // another view of the same room
  EXPECT_EQ(host.stamina, base);
  // Only the room number changes; turn() itself has to notice that it differs from the room drawn
  // last.
  ctx.room.room = 52;
  room_->turn();
  EXPECT_EQ(host.stamina, base + 1);
  host.isLoading = true;
  ctx.room.room = 53;
  room_->turn();
  EXPECT_EQ(host.stamina, base + 1);
  // Loading skips the stamina cost, but the room is still marked as visited.
  EXPECT_EQ(host.visited.back(), 53);
}

TEST_F(RoomTest, ItemHoldersAreHiddenOnEveryRedraw) {
  place(34, 1);
  EXPECT_FALSE(room_->cameraLayer()->child("mc1")->visible);
}

TEST_F(RoomTest, APreviewLeavesThePlaceAndTheScreenUntouched) {
  place(51, 2);
  auto other = stage.instantiate("Screen");
  int stamina = host.stamina;
  size_t visits = host.visited.size();
  // Draws room 46, view 8 on the second screen, which is never made the stage's root.
  room_->turn(false, other.get(), 46, 8);
  EXPECT_EQ(other->clip("mc")->currentFrame(), 46);
  EXPECT_EQ(other->clip("mc")->clip("r")->currentFrame(), 8);
  EXPECT_EQ(ctx.room.room, 51);
  EXPECT_EQ(ctx.room.cam, 2);
  EXPECT_EQ(ctx.main.MC, screen.get());
  EXPECT_EQ(host.stamina, stamina);
  EXPECT_EQ(host.visited.size(), visits);
  EXPECT_EQ(screen->clip("mc")->currentFrame(), 51);
}

TEST_F(RoomTest, RoomMusicFollowsTheRoom) {
  place(55, 1);
  room_->bgm();
  EXPECT_EQ(ctx.sounds.lastMusicKey(), "m_诡异");
  // No turn() comes between, so bgm() has to go by the room number in ctx.
  ctx.room.room = 54;
  room_->bgm();
  EXPECT_EQ(ctx.sounds.lastMusicKey(), "m_bgm");
}

}  // namespace
}  // namespace qm
