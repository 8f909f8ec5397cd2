// The path counter: returns to the twelve listed rooms counted on route 4,
// the counter on their walls, the rising water of room 153, the delayed
// sparks of room 125 and the electric box's close-up.
#include <gtest/gtest.h>

#include "miti/_8_Path.h"
#include "tests/miti/MitiPlay.h"

namespace qm::test {
namespace {

struct PathPlay : MitiPlay {
  explicit PathPlay(int route = 4) {
    host.frames(2);  // the play's first objective redraws the view where the player stands
    ctx().line.line_index = route;
  }
  _8_Path& counter() { return static_cast<_8_Path&>(miti(8)); }
  int shown() { return layerClip("p_m8")->currentFrame() - 1; }
  // Arrives in a listed room after a room that is not listed.
  void returnTo(int room, int view = 1) {
    standAt(1, 1);
    standAt(room, view);
  }
  const RecordingSoundBackend::Request* lastAmbience() {
    PlaybackId id = ctx().sounds.ambienceChannel();
    return id ? host.recorder->find(id) : nullptr;
  }
};

TEST(PathCounter, OnRoute4EachReturnToAListedRoomCountsDown) {
  PathPlay p;
  p.returnTo(17);
  EXPECT_EQ(p.counter().count(17), 4);  // the first arrival finds the room unvisited
  EXPECT_EQ(p.shown(), 4);
  p.returnTo(17);
  EXPECT_EQ(p.counter().count(17), 3);
  EXPECT_EQ(p.shown(), 3);
  p.counter().showMiti();  // drawn again without leaving: no return
  EXPECT_EQ(p.counter().count(17), 3);
  // straight from one listed room to another: the second is not counted
  p.returnTo(26);
  p.standAt(17, 1);
  p.standAt(26, 1);
  EXPECT_EQ(p.counter().count(26), 5);
  EXPECT_EQ(p.counter().count(17), 3);
}

TEST(PathCounter, OtherRoutesNeverCount) {
  PathPlay p(1);
  for (int i = 0; i < 3; ++i) p.returnTo(17);
  EXPECT_EQ(p.counter().count(17), 4);
}

TEST(PathCounter, Room153PlaysTheWaterFromNearerItsEndAsReturnsRunOut) {
  PathPlay p;
  const double from[] = {500, 1300, 2500, 3500, 4500, 6000};  // counts 6 down to 1
  for (int k = 0; k < 6; ++k) {
    p.returnTo(153);
    ASSERT_EQ(p.counter().count(153), 6 - k);
    auto* r = p.lastAmbience();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->asset, "S_waterRise");
    EXPECT_EQ(r->startMs, from[k]);
    p.standAt(1, 1);  // leaving for a room that is not listed stops it
    EXPECT_TRUE(r->stopped);
  }
  p.returnTo(153);  // count 0: silence
  EXPECT_EQ(p.counter().count(153), 0);
  EXPECT_EQ(p.shown(), 0);
  EXPECT_EQ(p.ctx().sounds.lastAmbienceKey(), "clear");
}

TEST(PathCounter, Room125SparksOnceAfterADelayThatShrinksWithTheCount) {
  PathPlay p;
  p.returnTo(125, 3);  // first arrival: count 5, one second
  ASSERT_TRUE(p.counter().sparkWaiting());
  Clip* lamp = p.layerClip("g_m8");
  p.host.frames(25);
  EXPECT_EQ(lamp->currentFrame(), 1);
  p.host.frames(10);
  EXPECT_TRUE(lamp->isPlaying());
  EXPECT_EQ(p.ctx().sounds.lastAmbienceKey(), "电流");
  EXPECT_FALSE(p.counter().sparkWaiting());
  p.host.frames(30);
  EXPECT_FALSE(lamp->isPlaying());  // played once, back at rest
  EXPECT_EQ(lamp->currentFrame(), 1);
  // the next return: count 4, two seconds
  p.returnTo(125, 3);
  EXPECT_EQ(p.counter().count(125), 4);
  p.host.frames(45);
  EXPECT_FALSE(p.layerClip("g_m8")->isPlaying());
  p.host.frames(20);
  EXPECT_TRUE(p.layerClip("g_m8")->isPlaying());
  // leaving before it fires: no spark
  p.returnTo(125, 3);
  p.standAt(1, 1);
  EXPECT_FALSE(p.counter().sparkWaiting());
  for (int i = 0; i < 4; ++i) p.returnTo(125, 3);
  EXPECT_EQ(p.counter().count(125), 0);
  EXPECT_FALSE(p.counter().sparkWaiting());
}

TEST(PathCounter, TheElectricBoxOpensAndClosesItsCloseUp) {
  PathPlay p;
  p.standAt(125, 3);
  p.clickLayer("s_m8");
  EXPECT_TRUE(p.closeUpOpen(8));
  p.pressRelease(MitiPlay::centre(p.layerClip("m8")));  // a release inside does nothing
  EXPECT_TRUE(p.closeUpOpen(8));
  p.clickViewCorner();
  EXPECT_EQ(p.ctx().main.zt, 1);
  EXPECT_FALSE(p.layerClip("m8")->visible);
}

}  // namespace
}  // namespace qm::test
