// The door passage zoom and the view jolt, on a small stand-in play screen
// with the building's real door table.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/Library.h"
#include "shell/Ctx.h"
#include "world/Door.h"
#include "world/Gd.h"
#include "world/Room.h"

namespace qm {
namespace {

std::string screenJson() {
  std::string doors;
  int i = 0;
  for (int side : {7, 8, 251, 252, 69, 70, 213, 214, 29, 30}) {
    doors += R"({"name": "d)" + std::to_string(side) + R"(", "symbol": "DoorArt", "x": )" +
             std::to_string(40 + (i % 5) * 110) + R"(, "y": )" + std::to_string(60 + (i / 5) * 170) + "},";
    ++i;
  }
  doors.pop_back();
  return R"({"symbols": {
    "DoorArt": {"layers": [{"shape": [{"rect": [0, 0, 60, 120], "fill": "#553322"}]}]},
    "Cam": {"frames": 12, "layers": [)" + doors + R"(]},
    "View": {"frames": 166, "layers": [
      {"shape": [{"rect": [0, 0, 600, 400], "fill": "#101010"}]},
      {"name": "r", "symbol": "Cam"},
      {"name": "t_room", "text": {"w": 300, "h": 20}}]},
    "Flat": {"layers": [{"shape": [{"rect": [0, 0, 600, 400], "fill": "#000000"}]}]},
    "Panel": {"frames": 2, "layers": []},
    "Screen": {"layers": [{"name": "mc", "symbol": "View", "y": 50}, {"name": "bg", "symbol": "Flat", "y": 50, "alpha": 0},
                          {"name": "fx", "symbol": "Flat", "y": 50}, {"name": "jq", "symbol": "Panel"},
                          {"name": "tt", "text": {"w": 600, "h": 30}, "y": 460}]}}})";
}

// Door host that runs passages on the Gd under test.
class PassageHost : public NullDoorHost {
 public:
  double playState() const override { return ctx->main.zt; }
  void setPlayState(double zt) override { ctx->main.zt = zt; }
  bool isAutoWalk(double zt) const override { return zt == 3; }
  void startPassage(int from, int to) override { gd->f_gd(from, to); }
  Ctx* ctx = nullptr;
  Gd* gd = nullptr;
};

class PassageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(lib.loadText(screenJson(), "screen.json")) << lib.errors().front();
    std::string err;
    ASSERT_TRUE(tables.load(std::string(QM_SOURCE_DIR) + "/assets/world/rooms.json", &err)) << err;
    screen = stage.instantiate("Screen");
    stage.setRoot(screen);
    ctx.main.MC = screen.get();
    host.ctx = &ctx;
    host.gd = &gd;
    room.setDoor(&door);
  }
  void at(int r, int floor, int view) {
    ctx.room = {r, floor, view, view};
    room.turn();
    ctx.main.zt = 1;
  }
  Clip* view() { return room.viewClip(); }
  Clip* bg() { return screen->clip("bg"); }
  Clip* fx() { return screen->clip("fx"); }
  std::vector<std::string> effects() { return ctx.sounds.takeEffectKeys(); }
  // Runs the zoom-in (twelve 30 ms ticks).
  void zoomIn() { stage.runTimersFor(12 * Gd::kInMs); }
  void zoomOut() { stage.runTimersFor(8 * Gd::kOutMs + 1); }

  Library lib;
  Stage stage{&lib};
  Random rng;
  DateClock clock;
  StoreDb db{":memory:"};
  RecordingSoundBackend sound;
  Ctx ctx{stage, rng, clock, db, sound, Platform{}};
  RoomTables tables;
  RoomHost roomHost;
  PassageHost host;
  Door door{host};
  Room room{ctx, tables, roomHost};
  Gd gd{ctx, room, door};
  std::shared_ptr<Clip> screen;
};

TEST_F(PassageTest, TwelveStepsInThenTheViewBehindAndEightStepsOut) {
  at(34, 3, 2);
  door.d[7].state = 1;
  effects();
  room.crossTheDoor(7);
  EXPECT_EQ(ctx.main.zt, 0);
  EXPECT_EQ(ctx.gd.zt, 1);
  EXPECT_DOUBLE_EQ(fx()->alpha, 0);
  // The zoom heads for the door's centre: it stays put on the stage while the view grows.
  Clip* d7 = room.cameraLayer()->clip("d7");
  Point c0 = d7->localToGlobal({30, 60});
  stage.runTimersFor(11 * Gd::kInMs);
  EXPECT_EQ(ctx.room.room, 34);
  EXPECT_NEAR(view()->scaleX, std::pow(1.1, 11), 1e-9);
  EXPECT_NEAR(bg()->alpha, 1.1, 1e-9);
  Point c1 = d7->localToGlobal({30, 60});
  EXPECT_NEAR(c1.x, c0.x, 12);
  EXPECT_NEAR(c1.y, c0.y, 12);
  EXPECT_TRUE(effects().empty());  // a door of kind "1" has no departure sound
  stage.runTimersFor(Gd::kInMs);
  // Twelfth step: past 3, the player stands behind the door, pre-zoomed onto its partner.
  EXPECT_EQ(ctx.gd.zt, 2);
  EXPECT_EQ(ctx.room.room, 35);
  EXPECT_EQ(ctx.room.floor, 3);
  EXPECT_EQ(ctx.room.cam, door.d[7].view);
  EXPECT_EQ(ctx.room.s_cam, 2);
  EXPECT_NEAR(view()->scaleX, std::pow(1.1, 8), 1e-9);
  EXPECT_DOUBLE_EQ(bg()->alpha, 0);
  EXPECT_EQ(effects(), std::vector<std::string>{"door1"});
  EXPECT_EQ(ctx.sounds.lastMusicKey(), "m_bgm");
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(ctx.gd.zt, 2) << "step " << i;
    stage.runTimersFor(Gd::kOutMs);
  }
  EXPECT_EQ(ctx.gd.zt, 0);
  EXPECT_DOUBLE_EQ(view()->scaleX, 1);
  EXPECT_DOUBLE_EQ(view()->scaleY, 1);
  EXPECT_DOUBLE_EQ(view()->x, 0);
  EXPECT_DOUBLE_EQ(view()->y, 50);
  EXPECT_DOUBLE_EQ(fx()->alpha, 1);
  EXPECT_EQ(ctx.main.zt, 1);
}

TEST_F(PassageTest, SoundsAndFlashFollowTheSidesKinds) {
  struct Case {
    int room, floor, side;
    std::vector<std::string> departure, arrival;
    bool tinted;
  };
  const Case cases[] = {
      {22, 2, 253, {"window"}, {}, true},     // a hole down to floor -1: window sound out, none in, red flash
      {25, 2, 69, {"lift"}, {}, false},       // into the lift car
      {42, 4, 214, {}, {"lift_bell"}, true},  // out of the lift onto floor 2: bell on arrival, white flash
      {54, 5, 29, {"走楼梯"}, {}, true},       // stairs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("side " + std::to_string(c.side));
    at(c.room, c.floor, 1);
    door.d[size_t(c.side)].state = 1;
    bg()->colorTransform = ColorTransform{};
    effects();
    room.crossTheDoor(c.side);
    EXPECT_EQ(effects(), c.departure);
    EXPECT_EQ(bg()->colorTransform.rMul == 0, c.tinted);
    stage.runTimersFor(5 * Gd::kInMs);
    EXPECT_NEAR(bg()->alpha, 0.5, 1e-9);  // rises with or without a tint
    stage.runTimersFor(7 * Gd::kInMs);
    EXPECT_EQ(effects(), c.arrival);
    zoomOut();
    EXPECT_EQ(ctx.gd.zt, 0);
    EXPECT_EQ(bg()->colorTransform.rMul, 1);  // the tint is cleared at the end
  }
}

TEST_F(PassageTest, HandsBackToTheWalkOrTheScriptOrExploration) {
  at(34, 3, 2);
  door.d[7].state = 1;
  ctx.moveAi.zt = 1;
  room.crossTheDoor(7);
  zoomIn();
  zoomOut();
  EXPECT_EQ(ctx.main.zt, 3);  // an automatic walk goes on, never 1
  ctx.moveAi.zt = 0;

  at(35, 3, 1);
  ctx.plot.now_plot = 2;
  ctx.plot.zt = 3;  // a crossing asked for by the script
  room.crossTheDoor(8);
  zoomIn();
  zoomOut();
  EXPECT_EQ(ctx.plot.zt, 1);
  EXPECT_DOUBLE_EQ(fx()->alpha, 0);
  EXPECT_EQ(ctx.main.zt, 0);
}

TEST_F(PassageTest, ACrossingWhileAnotherRunsDoesNothing) {
  at(34, 3, 2);
  door.d[7].state = 1;
  room.crossTheDoor(7);
  stage.runTimersFor(3 * Gd::kInMs);
  const double scale = view()->scaleX;
  gd.f_gd(251, 252);
  EXPECT_EQ(ctx.gd.zt, 1);
  EXPECT_DOUBLE_EQ(view()->scaleX, scale);
  zoomIn();
  EXPECT_EQ(ctx.room.room, 35);  // the first passage's arrival, not the window's
}

TEST_F(PassageTest, NoRoomMusicWhileTheStoryPanelIsShown) {
  at(34, 3, 2);
  door.d[7].state = 1;
  screen->clip("jq")->gotoAndStop(2);
  ctx.sounds.f_bgm("m_心跳声");
  room.crossTheDoor(7);
  zoomIn();
  EXPECT_EQ(ctx.sounds.lastMusicKey(), "m_心跳声");
}

TEST_F(PassageTest, JoltDropsTheCameraLayerForOneTick) {
  at(34, 3, 2);
  Clip* layer = room.cameraLayer();
  layer->y = 7;
  Rock rock(ctx, 35);
  EXPECT_DOUBLE_EQ(layer->y, 0);
  stage.runTimersFor(35);
  EXPECT_DOUBLE_EQ(layer->y, 20);
  stage.runTimersFor(35);
  EXPECT_DOUBLE_EQ(layer->y, 0);
  stage.runTimersFor(100);
  EXPECT_DOUBLE_EQ(layer->y, 0);
}

}  // namespace
}  // namespace qm
