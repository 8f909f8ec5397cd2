// The rules every puzzle shares, with two bare puzzles that only open and
// close their close-ups, standing where room 36 view 3 has two second copies
// (6 and the coffin 16).
#include <gtest/gtest.h>

#include "tests/miti/MitiPlay.h"

namespace qm::test {
namespace {

struct Openable : Miti {
  Openable(Ctx& c, int i) : Miti(c, i) {}
  void solve(double x, double y) override { closeUpStep(x, y); }
};

struct FrameworkPlay : MitiPlay {
  FrameworkPlay() {
    for (int i : {6, 16}) ctx().play->miti()[size_t(i)] = std::make_unique<Openable>(ctx(), i);
    standAt(36, 3);
  }
};

TEST(MitiFramework, OpensOnTheSecondCopyAndClosesOnTheViewButNotOnTheBar) {
  FrameworkPlay p;
  p.clickLayer("s_m6");
  EXPECT_TRUE(p.closeUpOpen(6));
  EXPECT_EQ(p.ctx().miti.now_miti, -1);  // getMiti ran before the panel showed
  p.clickLayer("m6");                     // inside the panel: stays open, and it is the current puzzle
  EXPECT_TRUE(p.closeUpOpen(6));
  EXPECT_EQ(p.ctx().miti.now_miti, 6);
  p.clickSlot(0);                         // the inventory bar lies outside the view
  EXPECT_TRUE(p.closeUpOpen(6));
  p.clickViewCorner();
  EXPECT_EQ(p.ctx().main.zt, 1);
  EXPECT_FALSE(p.layerClip("m6")->visible);
  EXPECT_EQ(Miti::openCloseUp(p.ctx()), -1);
}

TEST(MitiFramework, ASelectedItemKeepsTheCloseUpShut) {
  FrameworkPlay p;
  p.item(0).gt();
  p.clickSlot(p.wpl().placeOf(0) % Wpl::gz_total);
  ASSERT_EQ(p.wpl().now_item, 0);
  p.clickLayer("s_m6");
  EXPECT_EQ(p.ctx().main.zt, 1);
  EXPECT_FALSE(p.layerClip("m6")->visible);
  EXPECT_EQ(p.tt(), "没有效果。");  // the controller drops the selection
}

// A release outside the open close-up on another second copy: a higher
// index closes the first and opens the second in the same release; a lower
// index has had its turn already, so only the first closes.
TEST(MitiFramework, CloseUpSwitchInOneReleaseOnlyUpwards) {
  FrameworkPlay p;
  Clip* s16 = p.layerClip("s_m16");
  Clip* m6 = p.layerClip("m6");
  ASSERT_TRUE(s16 && m6);
  // a point of the coffin that the panel of 6 does not cover
  Rect b = s16->getBounds();
  Point spot{-1, -1};
  for (double y = b.y + 2; y < b.y + b.h && spot.x < 0; y += 3)
    for (double x = b.x + 2; x < b.x + b.w; x += 3)
      if (s16->hitTestPoint(x, y, true) && !m6->hitTestPoint(x, y, true)) {
        spot = {x, y};
        break;
      }
  ASSERT_GE(spot.x, 0) << "the coffin lies wholly under the panel";
  p.clickLayer("s_m6");
  ASSERT_TRUE(p.closeUpOpen(6));
  p.pressRelease(spot);
  EXPECT_TRUE(p.closeUpOpen(16));
  EXPECT_FALSE(m6->visible);

  // from 16 back down to 6: one release only closes 16
  Clip* m16 = p.layerClip("m16");
  Clip* s6 = p.layerClip("s_m6");
  Rect c = s6->getBounds();
  Point spot6{-1, -1};
  for (double y = c.y + 1; y < c.y + c.h && spot6.x < 0; y += 1)
    for (double x = c.x + 1; x < c.x + c.w; x += 1)
      if (s6->hitTestPoint(x, y, true) && !m16->hitTestPoint(x, y, true)) {
        spot6 = {x, y};
        break;
      }
  ASSERT_GE(spot6.x, 0) << "the number lock lies wholly under the coffin's panel";
  p.pressRelease(spot6);
  EXPECT_EQ(p.ctx().main.zt, 1);
  EXPECT_FALSE(m16->visible);
  EXPECT_FALSE(m6->visible);
}

// A release that turns the view lands where the new view may hold a second
// copy; the puzzles must not see it.
TEST(MitiFramework, ATurningReleaseNeverReachesThePuzzles) {
  FrameworkPlay p;
  struct Counter : Miti {
    Counter(Ctx& c, int i, int& n) : Miti(c, i), n_(n) {}
    void solve(double, double) override { ++n_; }
    int& n_;
  };
  int calls = 0;
  p.ctx().play->miti()[0] = std::make_unique<Counter>(p.ctx(), 0, calls);
  p.clickViewCorner();
  EXPECT_EQ(calls, 1);
  const int cam = p.ctx().room.cam;
  Clip* arrows = p.ctx().play->room().arrows();
  ASSERT_TRUE(arrows);
  DisplayObject* arrow = nullptr;
  for (const char* f : {"f1", "f2", "f3", "f4"})
    if (Clip* a = arrows->clip(f); a && a->visible && a->currentFrame() == 1) arrow = a;
  ASSERT_TRUE(arrow);
  p.pressRelease(MitiPlay::centre(arrow));
  ASSERT_NE(p.ctx().room.cam, cam);
  EXPECT_EQ(calls, 1);
}

TEST(MitiFramework, AGenericPuzzleKeepsItsStateThroughReleases) {
  MitiPlay p;
  p.standAt(33, 2);  // a view with puzzle clips
  for (int i = 0; i < 3; ++i) p.clickViewCorner();
  for (int i : {0, 2, 3, 5, 10, 14, 27}) {
    EXPECT_EQ(p.miti(i).zt, 0) << i;
    EXPECT_TRUE(p.miti(i).re.is_null()) << i;
  }
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// The release's puzzle: a clue or socket in the room view in play state 1,
// the open close-up in play state 4 (story scenes and hints read it).
TEST(MitiFramework, NowMitiNamesThePuzzleTheReleaseConcerns) {
  MitiPlay p;
  p.standAt(53, 2);
  p.clickLayer("t_m17");  // the brick's recess
  EXPECT_EQ(p.ctx().miti.now_miti, 17);
  p.clickViewCorner();
  EXPECT_EQ(p.ctx().miti.now_miti, -1);
  p.standAt(34, 2);
  p.clickLayer("s_m23");
  p.clickKey(23, "b1");
  EXPECT_EQ(p.ctx().miti.now_miti, 23);
}

}  // namespace
}  // namespace qm::test
