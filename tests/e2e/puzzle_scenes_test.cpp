// The scenes that accompany puzzles, played by clicks: the route
// character's first look at the card dials (scene 4) with its hint record
// replayed by the hint button, and the solve-for-me offer (scene 6).
#include "juqing/_4_MitiPlot.h"
#include "sl/SL_data.h"
#include "juqing/_6_DjPlot.h"
#include "miti/Miti.h"
#include "juqing/GetTips.h"
#include "tests/e2e/StoryPlay.h"
#include "world/Map.h"

namespace qm::test {
namespace {

constexpr int kDials = 30, kDialRoom = 46, kDialView = 5, kClueRoom = 44;

struct PuzzleScenes : StoryHarness {
  Render canvas{host};
  PuzzleScenes() {
    freePlay();
    ctx().line.line_index = 4;
    ctx().play->party().f_addMan({4});
    standAt(kDialRoom, kDialView);
  }
  void standAt(int room, int view) {
    ctx().room.room = room;
    ctx().room.cam = ctx().room.s_cam = view;
    ctx().play->room().turn();
    ctx().main.zt = 1;
    host.frame();
  }
  void clickAt(Point p) {
    host.stage.pointerPress(p.x, p.y);
    host.stage.pointerRelease(p.x, p.y);
    host.frame();
  }
  static Point centre(DisplayObject* o) {
    Rect b = o->getBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
  }
  // Opens the dials' close-up (while locked) and leaves it by a release in the view beside it.
  void lookAtTheDials() {
    DisplayObject* s = ctx().play->room().cameraLayer()->find("s_m30");
    ASSERT_TRUE(s);
    const bool opens = dials().zt == 0;
    clickAt(centre(s));
    if (!opens) return;  // an open lock only says so
    ASSERT_EQ(ctx().main.zt, 4);
    Clip* v = ctx().play->room().viewClip();
    clickAt({v->x + 8, v->y + 40});
  }
  Miti& dials() { return *ctx().play->miti()[kDials]; }
  _4_MitiPlot& hints() { return static_cast<_4_MitiPlot&>(*ctx().play->plots()[4]); }
  _6_DjPlot& solver() { return static_cast<_6_DjPlot&>(*ctx().play->plots()[6]); }
  Clip* hintButton() { return ctx().play->tips().mitiTips(); }
  Clip* solveButton() { return ctx().play->tips().djTips(); }
  void settle() { ASSERT_TRUE(until([&] { return ctx().main.zt == 1; }, 10)); }
};

TEST(PuzzleScenes, TheFirstLookPlaysOnceAndTheHintButtonReplaysItThere) {
  PuzzleScenes h;
  h.lookAtTheDials();
  ASSERT_EQ(h.ctx().plot.now_plot, 4);
  EXPECT_EQ(h.hints().now_module, 9);
  ASSERT_EQ(h.hints().arr().size(), 1u);
  EXPECT_EQ(h.hints().arr()[0], (_4_MitiPlot::Record{46, 5, 30, 0, 9}));
  // a save carries the record in its own field too
  SL_data::save(h.ctx(), h.ctx().sl.slot(3));
  EXPECT_EQ(*h.ctx().sl.slot(3).get("MitiPlotArr"), Value::parse("[[46, 5, 30, 0, 9]]"));
  Clip* hk = h.panel()->clip("hk");
  ASSERT_TRUE(h.until([&] { return hk->currentFrame() == hk->totalFrames(); }, 200));
  h.tap();
  ASSERT_TRUE(h.until([&] { return h.td().find("扑克牌") != std::string::npos; }, 300)) << h.td();
  // the remark names the dials' faces as they are: twelve ranks, A to Q
  ASSERT_TRUE(h.until([&] { return h.td().find("从A一直到Q") != std::string::npos; }, 300)) << h.td();
  ASSERT_EQ(h.dials().re_arr.size(), 4u);
  EXPECT_EQ(h.ctx().play->room().cameraLayer()->find("m30")->asClip()->clip("b0")->totalFrames(), 12);
  ASSERT_TRUE(playThrough(h));
  h.settle();
  expectPlayScreenClear(h, h.canvas, "hint_after_first_look");

  // the second look: no monologue, the hint button instead
  h.lookAtTheDials();
  EXPECT_EQ(h.ctx().plot.now_plot, -1);
  ASSERT_TRUE(h.hintButton());
  h.canvas.draw();
  h.canvas.keep("hint_button_offered");
  EXPECT_EQ(h.hints().done[9], 1);
  h.clickAt(PuzzleScenes::centre(h.hintButton()));
  ASSERT_EQ(h.ctx().plot.now_plot, 4);
  EXPECT_EQ(h.hints().now_module, 9);
  EXPECT_EQ(h.td(), "情节回放");
  EXPECT_EQ(h.hints().arr().size(), 1u) << "a replay records nothing";
  ASSERT_TRUE(playThrough(h));
  h.settle();
  expectPlayScreenClear(h, h.canvas, "hint_after_replay");

  // elsewhere, or with the dials in another state, no hint is offered
  h.dials().zt = 1;
  h.lookAtTheDials();
  EXPECT_FALSE(h.hintButton());
}

TEST(PuzzleScenes, SolveForMeWarnsOnceRefusesWithoutTheClueAndCountsEachSolve) {
  PuzzleScenes h;
  h.hints().done[9] = 1;  // the first look is another test's
  h.lookAtTheDials();
  ASSERT_TRUE(h.solveButton()) << "offered at a marked puzzle not yet solved";
  h.canvas.draw();
  h.canvas.keep("solve_button_offered");
  h.clickAt(PuzzleScenes::centre(h.solveButton()));
  ASSERT_EQ(h.ctx().plot.now_plot, 6);
  EXPECT_FALSE(h.solver().canSolve) << "the cards have not been seen";
  ASSERT_TRUE(playThrough(h, 1));
  EXPECT_EQ(h.solver().done[2], 1) << "the warning came first";
  EXPECT_EQ(h.solver().done[4], 1) << "then the refusal";
  EXPECT_EQ(h.ctx().plot.dj, 0);
  EXPECT_EQ(h.dials().zt, 0);
  h.settle();
  expectPlayScreenClear(h, h.canvas, "solve_after_refusal");

  // the cards seen: the solve goes through and counts
  h.ctx().play->map().markVisited(kClueRoom);
  h.lookAtTheDials();
  ASSERT_TRUE(h.solveButton());
  h.clickAt(PuzzleScenes::centre(h.solveButton()));
  ASSERT_EQ(h.ctx().plot.now_plot, 6);
  EXPECT_TRUE(h.solver().canSolve);
  ASSERT_TRUE(playThrough(h, 1));
  EXPECT_EQ(h.solver().done[2], 2) << "warned again: nothing was solved yet";
  EXPECT_EQ(h.solver().done[3], 1);
  EXPECT_EQ(h.ctx().plot.dj, 1);
  EXPECT_EQ(h.dials().zt, 1);
  EXPECT_EQ(h.solver().now_miti, -1);
  h.settle();
  expectPlayScreenClear(h, h.canvas, "solve_after_success");

  // a solved puzzle is not offered; a second solve is not warned about
  h.lookAtTheDials();
  EXPECT_FALSE(h.solveButton());
  h.dials().zt = 0;
  h.lookAtTheDials();
  ASSERT_TRUE(h.solveButton());
  h.clickAt(PuzzleScenes::centre(h.solveButton()));
  ASSERT_TRUE(playThrough(h, 1));
  EXPECT_EQ(h.solver().done[2], 2);
  EXPECT_EQ(h.ctx().plot.dj, 2);
}

TEST(PuzzleScenes, TheSecondAnswerLeavesEverythingAsItWas) {
  PuzzleScenes h;
  h.hints().done[9] = 1;
  h.ctx().play->map().markVisited(kClueRoom);
  h.lookAtTheDials();
  ASSERT_TRUE(h.solveButton());
  h.clickAt(PuzzleScenes::centre(h.solveButton()));
  ASSERT_TRUE(playThrough(h, 2));
  EXPECT_EQ(h.ctx().plot.dj, 0);
  EXPECT_EQ(h.dials().zt, 0);
  EXPECT_EQ(h.solver().done[2], 0);
  // a release elsewhere takes the button away for good
  h.settle();
  h.lookAtTheDials();
  ASSERT_TRUE(h.solveButton());
  h.tap(300, 200);
  EXPECT_FALSE(h.solveButton());
  EXPECT_EQ(h.ctx().plot.now_plot, -1);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// The tutorial's photos do not follow the player into a route.
TEST(PuzzleScenes, TheAlbumIsEmptiedWhenTheRouteIsChosen) {
  StoryHarness h;
  h.startNewGame();
  Ctx& c = h.ctx();
  c.sl.s0().set("跳过片头", true);
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  c.room.room = 2;
  c.room.floor = -2;
  c.room.cam = 2;
  c.play->room().turn();
  auto& tutorial = c.play->plots()[9]->done;
  tutorial.assign(tutorial.size(), 1);
  c.album.p = {{1, 2, 3}, {4, 5, 6}};
  c.album.page = 1;
  clickPhoto(h, 4);
  ASSERT_EQ(c.plot.now_plot, 0);
  ASSERT_TRUE(playThrough(h, 1, [&] { return c.line.line_index == 4 && c.play->plots()[0]->now_module == 4; }));
  EXPECT_TRUE(c.album.p.empty());
  EXPECT_EQ(c.album.page, 0);
}

}  // namespace
}  // namespace qm::test
