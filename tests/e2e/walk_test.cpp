// Walking the building as a player: doors, keys, lifts, identity doors and
// bolts, through the real play screen and room pictures.
#include "item/Item.h"
#include "item/Wpl.h"
#include "shell/Main.h"
#include "tests/e2e/Harness.h"
#include "world/Door.h"
#include "world/Gd.h"
#include "world/Room.h"

namespace qm::test {
namespace {

struct Walker : Harness {
  Walker() : Harness(memoryHost(false, false, true)) { startPlay(); }
  Door& door() { return ctx().play->door(); }
  // Stands in a room's view as a loaded play would.
  void standAt(int room, int view) {
    ctx().room.room = room;
    ctx().room.cam = ctx().room.s_cam = view;
    ctx().room.floor = floorOf(room);
    ctx().play->room().turn();
    ctx().main.zt = 1;
    host.frame();
  }
  int floorOf(int room) {
    for (int n = 1; n < Door::kSides; ++n)
      if (door().d[size_t(n)].room == room) return door().d[size_t(n)].floor;
    return 0;
  }
  // The view of `room` in which side n is drawn.
  int viewOf(int room, int n) {
    for (auto& at : door().r[size_t(room)])
      if (at.side == n) return at.view;
    return 0;
  }
  void clickDoor(int n) { click("mc/r/d" + std::to_string(n)); }
  // Runs frames until the passage is over.
  void passage() { ASSERT_TRUE(until([&] { return ctx().gd.zt == 0 && ctx().main.zt == 1; }, 120)); }
  std::string message() { return screen()->text("tt")->text(); }
  // Gives an item with the console and selects it in the bar.
  void hold(int item) {
    console("g" + std::string(item < 10 ? "0" : "") + std::to_string(item));
    host.stage.runTimersFor(400);
    int q = ctx().play->wpl().placeOf(item);
    ASSERT_GE(q, 0);
    click("wpl/mc" + std::to_string(q % Wpl::gz_total) + "/gezi");
    ASSERT_EQ(ctx().play->wpl().now_item, item);
    host.stage.runTimersFor(400);  // the bar's double-click window closes
  }
};

TEST(Walk, TheMeetingRoomDoorOpensWithTheMasterKeyAndLeadsIntoTheDecisionRoom) {
  Walker w;
  ASSERT_EQ(w.ctx().room.cam, 3);
  w.clickDoor(211);
  EXPECT_EQ(w.message(), "锁住了，【0】号锁孔。");
  EXPECT_EQ(w.door().d[211].state, 0);
  w.hold(0);
  w.clickDoor(211);
  EXPECT_EQ(w.message(), "门锁解除。");
  EXPECT_EQ(w.door().d[211].state, 1);
  EXPECT_EQ(w.door().d[212].state, 1);
  EXPECT_EQ(w.ctx().play->wpl().now_item, -1);
  EXPECT_GE(w.ctx().play->wpl().placeOf(0), 0);  // dropped, not used up
  w.clickDoor(211);
  EXPECT_EQ(w.ctx().main.zt, 0);
  w.passage();
  EXPECT_EQ(w.ctx().room.room, 2);
  EXPECT_EQ(w.ctx().room.floor, -2);
  EXPECT_EQ(w.ctx().room.cam, w.door().d[211].view);
  EXPECT_EQ(w.ctx().room.s_cam, 3);
  EXPECT_EQ(w.door().zt[211], 1);
  EXPECT_EQ(w.door().zt[212], 1);
}

TEST(Walk, FromTheWhiteTigerRoomThroughTheKeyDoorIntoTheCorridor) {
  Walker w;
  w.standAt(34, w.viewOf(34, 7));
  w.clickDoor(7);
  EXPECT_EQ(w.message(), "锁住了，【10】号锁孔。");
  w.hold(10);
  w.clickDoor(7);
  EXPECT_EQ(w.message(), "门锁解除。");
  EXPECT_EQ(w.door().d[7].state, 1);
  EXPECT_EQ(w.door().d[8].state, 1);
  w.clickDoor(7);
  w.passage();
  EXPECT_EQ(w.ctx().room.room, 35);
  EXPECT_EQ(w.ctx().room.cam, w.door().d[7].view);
  // Side 8 is drawn in the arrival view: back the same way.
  ASSERT_NE(w.ctx().play->room().cameraLayer()->child("d8"), nullptr);
  w.clickDoor(8);
  w.passage();
  EXPECT_EQ(w.ctx().room.room, 34);
}

TEST(Walk, TheLiftFromTheOfficeFloorArrivesWithItsBellAndAnOutOfOrderLiftStaysShut) {
  Walker w;
  w.standAt(42, w.viewOf(42, 214));
  w.ctx().sounds.takeEffectKeys();
  w.clickDoor(214);
  w.passage();
  EXPECT_EQ(w.ctx().room.room, 29);
  EXPECT_EQ(w.ctx().room.floor, 2);
  auto fx = w.ctx().sounds.takeEffectKeys();
  EXPECT_NE(std::find(fx.begin(), fx.end(), "lift_bell"), fx.end());
  w.standAt(25, w.viewOf(25, 69));
  w.clickDoor(69);
  EXPECT_EQ(w.message(), "电梯门异常，无法开启。");
  EXPECT_EQ(w.ctx().room.room, 25);
}

TEST(Walk, AnIdentityDoorShowsItsCardLetterOpensWithTheCardAndLocksAgainBehind) {
  Walker w;
  w.standAt(133, w.viewOf(133, 103));
  w.clickDoor(103);
  EXPECT_EQ(w.message(), "此门需要身份验证：【S】");
  w.hold(11);
  w.clickDoor(103);
  EXPECT_EQ(w.door().d[103].state, 1);
  w.clickDoor(103);
  EXPECT_EQ(w.door().d[103].state, 6);  // re-locked at once, both sides
  EXPECT_EQ(w.door().d[104].state, 6);
  w.passage();
  EXPECT_EQ(w.ctx().room.room, 132);
}

TEST(Walk, ABoltedSideOpensOnTheFirstClickAndIsPassedOnTheSecond) {
  Walker w;
  w.standAt(46, w.viewOf(46, 84));
  ASSERT_EQ(w.door().d[84].state, 2);
  w.clickDoor(84);
  EXPECT_EQ(w.message(), "解开了反锁的门。");
  EXPECT_EQ(w.door().d[84].state, 1);
  EXPECT_EQ(w.door().d[83].state, 1);
  EXPECT_EQ(w.ctx().room.room, 46);
  w.clickDoor(84);
  w.passage();
  EXPECT_EQ(w.ctx().room.room, 43);
}

TEST(Walk, AReleaseOnALockedDoorWithItsKeyDropsTheKeyAndStillRunsTheSecondScenePass) {
  Walker w;
  w.standAt(34, w.viewOf(34, 7));
  w.hold(10);
  const int cam = w.ctx().room.cam;
  w.clickDoor(7);
  EXPECT_EQ(w.ctx().room.cam, cam);  // no turn with an item held
  EXPECT_EQ(w.door().d[7].state, 1);
  EXPECT_EQ(w.ctx().play->wpl().now_item, -1);
}

}  // namespace
}  // namespace qm::test
