// The knocked tiles (22), the trend-chart magnets (29) and the painting's
// hidden spots (33), played by clicks and drags on the play screen.
#include <gtest/gtest.h>

#include "miti/_21_Bullet.h"
#include "miti/_22_Bug.h"
#include "miti/_29_ZST.h"
#include "tests/miti/DialsPlay.h"
#include "world/Map.h"

namespace qm::test {
namespace {

// The bores as the bullet panel opens them: 3, 1, 5, 2, 4 (docs/CONTENT.md).
void boresSolved(DialsPlay& p) {
  auto& bores = p.miti(21).re_arr[0];
  const std::string t = _21_Bullet::kTarget;
  for (size_t k = 0; k < t.size(); ++k) bores[k] = t[k] - '0';
}

struct WallPlay : DialsPlay {
  explicit WallPlay(bool stick = true, bool duck = true, bool note = true) {
    boresSolved(*this);
    if (stick) item(_22_Bug::kStickItem).gt();
    if (duck) item(_22_Bug::kDuckItem).gt();
    if (note) ctx().play->map().markVisited(_22_Bug::kNoteRoom);
    standAt(38, 3);
  }
  void knock(int tile, int times = 1) { for (int i = 0; i < times; ++i) clickPart(22, "b" + std::to_string(tile)); }
  // Bore 1 holds bullet 3 (two knocks), bore 3 bullet 1 (five), bore 6 bullet 2 (one).
  void knockAll() {
    knock(1, 2);
    knock(3, 5);
    knock(6, 1);
  }
};

TEST(Tiles22, TheBulletsSetTheKnocksAndTheLastKnockBreaksItsTileOnTheEmblem) {
  WallPlay p;
  EXPECT_EQ(p.miti(22).re_arr[1], nlohmann::json({0, 2, 0, 5, 0, 0, 1, 0, 0}));
  p.shot("m22_before");
  p.knock(1, 2);
  EXPECT_EQ(p.lastSound(), "S_beat2");
  EXPECT_EQ(p.ctx().miti.now_miti, 22);  // the story watches the knocks by it
  p.knock(3, 5);
  EXPECT_EQ(p.miti(22).zt, 0);
  p.knock(6);
  EXPECT_EQ(p.miti(22).zt, 7);
  EXPECT_EQ(p.tt(), "瓷砖被敲破了。");
  EXPECT_EQ(p.lastSound(), "S_on");
  Clip* wall = p.layerClip("m22");
  EXPECT_EQ(wall->currentFrame(), 8);
  // the broken tile is a dark hole, the emblem lies in it
  Clip* holder = p.layerClip("m22/mc1");
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->currentFrame(), 23 + 2);
  const Rect tile = wall->child("b6")->getBounds();
  const uint32_t hole = p.pixel({tile.x + 14, tile.y + 18});
  EXPECT_LT(DialsPlay::red(hole) + DialsPlay::green(hole) + DialsPlay::blue(hole), 120);
  p.shot("m22_after");
  p.pickUpFrom(22);
  EXPECT_EQ(p.item(23).get, 1);
  // broken, the wall takes no more knocks
  p.knock(0);
  EXPECT_EQ(p.miti(22).zt, 7);
}

TEST(Tiles22, WithoutTheStickKnockingDoesNothing) {
  WallPlay p(false);
  p.knockAll();
  EXPECT_EQ(p.ctx().miti.now_miti, 22);  // a story scene answers this release
  EXPECT_EQ(p.miti(22).re_arr[0], nlohmann::json({0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_NE(p.lastSound(), "S_beat2");
  EXPECT_EQ(p.miti(22).zt, 0);
}

TEST(Tiles22, TheRightKnocksBreakNothingBeforeTheWhiteTigerWashroomOrWithoutTheDuck) {
  for (const bool duck : {false, true}) {
    WallPlay p(true, duck, duck ? false : true);
    p.knockAll();
    EXPECT_EQ(p.miti(22).re_arr[0], p.miti(22).re_arr[1]);
    EXPECT_EQ(p.miti(22).zt, 0) << (duck ? "room 37 not seen" : "no duck");
    EXPECT_EQ(p.layerClip("m22")->currentFrame(), 1);
  }
}

TEST(Tiles22, TurningAwayAndBackStartsTheCountsAgain) {
  WallPlay p;
  p.knock(1, 2);
  p.knock(3, 5);
  p.standAt(38, 2);
  p.standAt(38, 3);
  EXPECT_EQ(p.miti(22).re_arr[0], nlohmann::json({0, 0, 0, 0, 0, 0, 0, 0, 0}));
  p.knock(6);
  EXPECT_EQ(p.miti(22).zt, 0);
}

struct ChartPlay : DialsPlay {
  explicit ChartPlay(bool stockUsed = true) {
    if (stockUsed) miti(_29_ZST::kStockPuzzle).zt = 1;
    standAt(46, 9);
    clickLayer("s_m29");
  }
  Clip* board() { return layerClip("m29/mc"); }
  DisplayObject* piece(const std::string& name) { return board()->child(name); }
  // Drags magnet i by its middle so that its middle ends on `to`.
  void move(int i, Point to) { drag(centre(piece("b" + std::to_string(i))), to); }
  Point stored(int i) { return {miti(29).re_arr[size_t(i)][0].get<double>(), miti(29).re_arr[size_t(i)][1].get<double>()}; }
  void coverMarks() {
    for (int i = 1; i <= _29_ZST::kTokens; ++i) move(i, centre(piece("f" + std::to_string(i))));
  }
};

TEST(Chart29, SevenMagnetsOnTheMarksLoosenTheChartAndTheNextClickOpensTheNiche) {
  ChartPlay p;
  ASSERT_TRUE(p.closeUpOpen(29));
  p.shot("m29_before");
  p.coverMarks();
  EXPECT_EQ(p.miti(29).zt, 1);
  EXPECT_EQ(p.tt(), "挂面松动了……");
  EXPECT_EQ(p.lastSound(), "S_on");
  p.shot("m29_covered");
  const Rect mark = p.piece("f4")->getBounds();
  EXPECT_GT(DialsPlay::red(p.pixel({mark.x + mark.w / 2, mark.y + mark.h / 2 + 5})), 150);  // a red magnet on it
  p.clickKey(29, "mc");
  EXPECT_EQ(p.miti(29).zt, 2);
  EXPECT_EQ(p.tt(), "打开了暗格。");
  EXPECT_EQ(p.layerClip("m29")->currentFrame(), 2);
  Clip* holder = p.layerClip("m29/mc1");
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->currentFrame(), 49 + 2);
  p.shot("m29_after");
  p.pickUpFrom(29);
  EXPECT_EQ(p.item(49).get, 1);
}

TEST(Chart29, BeforeTheStockMachineTheCoveredMarksDoNothing) {
  ChartPlay p(false);
  p.coverMarks();
  EXPECT_EQ(p.miti(29).zt, 0);
  EXPECT_EQ(p.stored(7).x, p.piece("b7")->x);  // the magnets stay where they were put
  EXPECT_NE(p.stored(7).y, 260);
}

struct BadDrop {
  const char* what;
  std::function<Point(ChartPlay&)> to;
};

// A magnet dropped where it may not stay goes back to where the drag began.
TEST(Chart29, AMagnetOnAnotherPieceOrOffTheBoardGoesBack) {
  const BadDrop drops[] = {
      {"on another magnet", [](ChartPlay& p) { return DialsPlay::centre(p.piece("b5")); }},
      {"on the clip", [](ChartPlay& p) { return DialsPlay::centre(p.piece("b0")); }},
      {"off the board's left edge", [](ChartPlay& p) {
         Rect b = p.board()->getBounds();
         return Point{b.x + 2, b.y + 120};
       }},
  };
  for (const BadDrop& d : drops) {
    ChartPlay p;
    const Point was{p.piece("b2")->x, p.piece("b2")->y};
    p.move(2, d.to(p));
    EXPECT_EQ(p.piece("b2")->x, was.x) << d.what;
    EXPECT_EQ(p.piece("b2")->y, was.y) << d.what;
    EXPECT_EQ(p.stored(2).x, was.x) << d.what;
    EXPECT_TRUE(p.closeUpOpen(29)) << d.what;
  }
}

TEST(Chart29, LettingGoOutsideTheCloseUpEndsTheDragAndClosesIt) {
  ChartPlay p;
  const Point was{p.piece("b3")->x, p.piece("b3")->y};
  Clip* v = p.ctx().play->room().viewClip();
  p.drag(DialsPlay::centre(p.piece("b3")), {v->x + 8, v->y + 40});
  EXPECT_EQ(p.ctx().main.zt, 1);
  EXPECT_FALSE(p.layerClip("m29")->visible);
  EXPECT_EQ(p.piece("b3")->x, was.x);
  EXPECT_EQ(p.piece("b3")->y, was.y);
  // the pointer moving on no longer carries the magnet
  p.host.stage.pointerMove(300, 300);
  EXPECT_EQ(p.piece("b3")->x, was.x);
}

struct PaintingPlay : DialsPlay {
  PaintingPlay() { standAt(47, 2); }
  void moon(int times) { for (int i = 0; i < times; ++i) clickPart(33, "w0"); }
  void lighthouse(int times) { for (int i = 0; i < times; ++i) clickPart(33, "w1"); }
};

TEST(Painting33, FourTimesTheLighthouseThenThreeTimesTheMoonOpensTheSafe) {
  PaintingPlay p;
  p.shot("m33_before");
  p.lighthouse(4);
  p.moon(2);
  EXPECT_EQ(p.miti(33).zt, 0);
  EXPECT_EQ(p.ctx().miti.now_miti, 33);
  p.moon(1);
  EXPECT_EQ(p.miti(33).zt, 1);
  EXPECT_EQ(p.tt(), "打开了暗格！");
  EXPECT_EQ(p.lastSound(), "S_on");
  EXPECT_EQ(p.layerClip("m33")->currentFrame(), 2);
  EXPECT_EQ(p.layerClip("m33/mc1")->currentFrame(), 33 + 2);
  p.shot("m33_after");
  p.pickUpFrom(33);
  EXPECT_EQ(p.item(33).get, 1);
  // the stored target is a digest, never the counts themselves
  EXPECT_EQ(p.miti(33).re.get<std::string>().size(), 44u);
}

TEST(Painting33, TheWrongOrderAClickElsewhereOrARedrawStartTheCountsAgain) {
  {
    PaintingPlay p;  // the moon first: the lighthouse clears its count
    p.moon(3);
    p.lighthouse(4);
    EXPECT_EQ(p.miti(33).zt, 0);
  }
  {
    PaintingPlay p;  // a click on the painting off both spots clears both
    p.lighthouse(4);
    Rect b = p.layerClip("m33")->getBounds();
    p.pressRelease({b.x + b.w * 0.45, b.y + b.h * 0.6});
    p.moon(3);
    EXPECT_EQ(p.miti(33).zt, 0);
  }
  {
    PaintingPlay p;  // turning away and back
    p.lighthouse(4);
    p.standAt(47, 1);
    p.standAt(47, 2);
    p.moon(3);
    EXPECT_EQ(p.miti(33).zt, 0);
    p.lighthouse(4);
    p.moon(3);
    EXPECT_EQ(p.miti(33).zt, 1);
  }
}

}  // namespace
}  // namespace qm::test
