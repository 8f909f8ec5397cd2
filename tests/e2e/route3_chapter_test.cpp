// Route 3's chapter played through the play controller: the banquet room,
// the door breaking, the nightmare and the three endings.
#include "juqing/_30_M0.h"
#include "juqing/_7_HitTheDoor.h"
#include "tests/e2e/StoryPlay.h"
#include "world/Door.h"
#include "world/Map.h"
#include "world/Room.h"

namespace qm::test {
namespace {

// A new play on route 3, the opening over: 远舟 in the banquet room, view 1.
void toRoute3(StoryHarness& h) {
  h.startNewGame();
  Ctx& c = h.ctx();
  c.sl.s0().set("跳过片头", true);
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  c.room = RoomFields{2, -2, 2, 2};
  c.play->room().turn();
  c.play->plots()[9]->done.assign(c.play->plots()[9]->done.size(), 1);
  clickPhoto(h, 3);
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  ASSERT_EQ(c.room.room, 34);
}

Plot& scene(StoryHarness& h, int i) { return *h.ctx().play->plots()[size_t(i)]; }

// A release on the middle of a clip of the camera layer.
bool tapClip(StoryHarness& h, const std::string& name) {
  DisplayObject* o = h.ctx().play->room().cameraLayer()->find(name);
  if (!o) return false;
  Rect b = o->getBounds();
  h.tap(b.x + b.w / 2, b.y + b.h / 2);
  return true;
}

void toView(StoryHarness& h, int room, int cam) {
  Ctx& c = h.ctx();
  c.room.room = room;
  c.room.cam = cam;
  c.play->room().turn();
}

// Starts the chapter (module 1) and answers its choice: 1 anger, 2 calm.
void bannerRoom(StoryHarness& h, int answer) {
  Ctx& c = h.ctx();
  h.tap();
  ASSERT_EQ(c.plot.now_plot, 30);
  ASSERT_EQ(scene(h, 30).now_module, 1);
  ASSERT_TRUE(playThrough(h, answer));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
}

TEST(Route3, AngerThenSixPressesForceTheDoorAndTheSecondBrokenDoorHurtsTheShoulder) {
  StoryHarness h;
  toRoute3(h);
  Ctx& c = h.ctx();
  SoftwareCanvas canvas(h.host.assetsDir);
  ASSERT_TRUE(canvas.ok());
  bannerRoom(h, 1);
  EXPECT_EQ(scene(h, 30).done[2], 1);
  EXPECT_EQ(c.play->items()[19]->get, 1) << "the shoe was given, then thrown away";
  expectPlayScreenClear(h, canvas, "after the anger");
  toView(h, 34, 2);
  auto& doors = dynamic_cast<_7_HitTheDoor&>(scene(h, 7));
  // the first press only tells him the door is locked (and breaks the row)
  ASSERT_TRUE(tapClip(h, "d7"));
  ASSERT_EQ(c.plot.now_plot, 30);
  EXPECT_EQ(scene(h, 30).now_module, 7);
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  const double before = c.plot.power[3];
  for (int press = 1; press <= 5; ++press) {
    ASSERT_TRUE(tapClip(h, "d7"));
    ASSERT_EQ(c.plot.now_plot, -1) << "press " << press;
    EXPECT_EQ(doors.click_num, press) << "a press counts once";
  }
  ASSERT_TRUE(tapClip(h, "d7"));
  ASSERT_EQ(c.plot.now_plot, 7);
  EXPECT_EQ(scene(h, 7).now_module, 1);
  EXPECT_NEAR(c.plot.power[3], before - 19.9, 1e-9);
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 60));
  EXPECT_EQ(c.room.room, 35);
  EXPECT_EQ(c.play->door().d[7].state, 1);
  expectPlayScreenClear(h, canvas, "after the first door");
  // the corridor: its own remark, then the locked doors of the angry path
  h.tap();
  ASSERT_EQ(c.plot.now_plot, 30);
  EXPECT_EQ(scene(h, 30).now_module, 16);
  ASSERT_TRUE(playThrough(h));
  h.tap();
  ASSERT_EQ(c.plot.now_plot, 7);
  EXPECT_EQ(scene(h, 7).now_module, 8);
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  // the next press on a locked breakable door offers to break it
  toView(h, 35, 2);
  ASSERT_EQ(c.play->door().d[12].state, 0);
  const double mid = c.plot.power[3];
  ASSERT_TRUE(tapClip(h, "d12"));
  ASSERT_EQ(c.plot.now_plot, 7);
  EXPECT_EQ(scene(h, 7).now_module, 3);
  ASSERT_TRUE(playThrough(h, 1, [&] { return scene(h, 7).now_module == 4; }));
  EXPECT_NEAR(c.plot.power[3], mid - 19.9, 1e-9) << "breaking the door costs 19.9";
  ASSERT_TRUE(playThrough(h, 1));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 60));
  EXPECT_EQ(scene(h, 7).done[4], 1);
  EXPECT_EQ(scene(h, 7).done[5], 1);
  EXPECT_EQ(dynamic_cast<_7_HitTheDoor&>(scene(h, 7)).broken(), 2);
  EXPECT_EQ(c.room.room, 36);
  EXPECT_EQ(story(c).aim.aim, 4) << "the weapon search";
  expectPlayScreenClear(h, canvas, "after the shoulder");
  // no third door: a press on a locked breakable door offers nothing more
  c.play->door().d[12].state = 0;
  toView(h, 35, 2);
  ASSERT_TRUE(tapClip(h, "d12"));
  EXPECT_NE(c.plot.now_plot, 7);
}

}  // namespace
}  // namespace qm::test
