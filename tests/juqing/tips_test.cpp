// The tips box: once per play, the profile's switch, and the chain rules.
#include "item/Wpl.h"
#include "juqing/common/TipsBox.h"
#include "tests/juqing/StoryHarness.h"
#include "world/Door.h"
#include "world/Map.h"

namespace qm::test {
namespace {

using json = nlohmann::json;

// Plays the running scene to its end with releases.
bool finishScene(StoryHarness& h) {
  // The 600 bounds the wait, so a scene that never ends makes this return false instead of
  // hanging. A release goes out only at zt 1, when a line is ready; during typing or a fade the
  // predicate just waits. now_plot is read again after the tap because that release may itself end
  // the scene.
  return h.until(
      [&] {
        if (h.ctx().plot.now_plot == -1) return true;
        if (h.ctx().plot.zt == 1) h.tap();
        return h.ctx().plot.now_plot == -1;
      },
      600);
}

TEST(TipsBox, TheMeetingRoomTipIsShownOncePerPlay) {
  StoryHarness h;
  h.freePlay();  // the real scenes, in room 1
  Ctx& c = h.ctx();
  h.tap();  // the first release in room 1 starts the tutorial's first hint
  ASSERT_EQ(c.plot.now_plot, 9);
  ASSERT_TRUE(finishScene(h));
  // The box outlives the scene that made it: now_plot is already -1 here, and mc_arr still holds
  // it.
  ASSERT_EQ(story(c).mc_arr.size(), 1u);
  EXPECT_EQ(story(c).mc_arr[0]->zt, 9);
  Clip* box = story(c).mc_arr[0]->clip();
  EXPECT_EQ(box->parent(), h.screen());
  EXPECT_EQ(box->currentFrame(), 9);
  EXPECT_EQ(story(c).mc_arr[0]->text()->text(), "点击此处，拾取物品");
  // Tip 9 stays until item 18 is got, so these releases leave it in place. The checks below would
  // catch scene 9 running again, a second box, or a second count in done[1].
  for (int i = 0; i < 5; ++i) h.tap();
  EXPECT_EQ(c.plot.now_plot, -1);
  EXPECT_EQ(story(c).mc_arr.size(), 1u);
  EXPECT_EQ(c.play->plots()[9]->done[1], 1);
}

TEST(TipsBox, TheSwitchHidesTheBoxWhileItsChainRunsOn) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  Store& s0 = c.sl.s0();
  // Made directly rather than by a script line, with mouseUp called by hand below, so the chain
  // moves without a scene or a real release.
  auto box = std::make_shared<TipsBox>(c, 2);
  h.host.frame();
  EXPECT_TRUE(box->clip()->visible);
  // Each change of the switch is given one frame before visible is read.
  s0.set("showTipsBox", false);
  h.host.frame();
  EXPECT_FALSE(box->clip()->visible);
  // the map opens: tip 2 moves on to tip 3 unseen
  h.screen()->clip("map")->gotoAndStop(2);
  box->mouseUp();
  EXPECT_EQ(box->zt, 3);
  h.host.frame();
  EXPECT_FALSE(box->clip()->visible);
  // Switched back on, the box shows the tip it reached while hidden, 3, and not the 2 it was
  // hidden on.
  s0.set("showTipsBox", true);
  h.host.frame();
  EXPECT_TRUE(box->clip()->visible);
  EXPECT_EQ(box->clip()->currentFrame(), 3);
  h.screen()->clip("map")->gotoAndStop(1);
}

TEST(TipsBox, TipSixteenStaysThroughItsFirstReleaseAndClosesOnTheNext) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  ScriptScene& s = h.install();
  s.modules[1] = {json::array({"tips", 16, "卡关时可以求助。"}), "之后"};
  h.begin(s);
  h.tap();  // the line creates the box; the same release is its first
  ASSERT_EQ(story(c).mc_arr.size(), 1u);
  // The box and its clip are both read again after the tip has closed, so closing may take the
  // clip off the screen but must not destroy either.
  TipsBox& box = *story(c).mc_arr[0];
  EXPECT_EQ(h.ttHtml(), "<font color='#00ff00'>卡关时可以求助。</font>");
  EXPECT_EQ(box.zt, 16);
  EXPECT_TRUE(box.onStage);
  Clip* clip = box.clip();
  EXPECT_EQ(clip->parent(), h.screen());
  h.tap();
  EXPECT_EQ(box.zt, 0);
  EXPECT_EQ(clip->parent(), nullptr);
  // finished: no frame brings it back or shows a tip 0
  h.host.frame();
  EXPECT_EQ(clip->parent(), nullptr);
  // zt is 0 by now, yet the clip keeps the frame of its last tip.
  EXPECT_EQ(clip->currentFrame(), 16);
}

TEST(TipsBox, ChainRules) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  Clip* map = h.screen()->clip("map");
  Clip* ck = h.screen()->clip("ck");
  Wpl& w = c.play->wpl();
  struct Case {
    const char* what;
    int tip;
    // Runs after the box is built and just before mouseUp, so the release has to judge the state
    // as it is then, not as it was at construction.
    std::function<void()> setUp;
    int next;  // 0: the lesson is done
  } cases[] = {
      {"tip 1, map open", 1, [&] { map->gotoAndStop(2); }, 0},
      {"tip 1, map closed", 1, [&] {}, 1},
      {"tip 3, map closed", 3, [&] {}, 2},
      {"tip 4, map open", 4, [&] { map->gotoAndStop(2); }, 3},
      {"tip 4, closed, exploring", 4, [&] {}, 2},
      {"tip 4, closed, busy", 4, [&] { c.main.zt = 0; }, 0},
      {"tip 5, map closed", 5, [&] {}, 0},
      {"tip 7, view closed", 7, [&] {}, 6},
      {"tip 7, the pair", 7, [&] { ck->gotoAndStop(2); w.ck_item = 20; w.now_item = 60; }, 8},
      {"tip 8, view open, no result", 8, [&] { ck->gotoAndStop(2); w.ck_item = 60; }, 7},
      {"tip 8, view open, item 0 got", 8, [&] { ck->gotoAndStop(2); c.play->items()[0]->get = 1; }, 0},
      {"tip 9, item 18 not got", 9, [&] {}, 9},
      {"tip 9, item 18 got", 9, [&] { c.play->items()[18]->get = 1; }, 0},
      {"tip 11, door 211 locked", 11, [&] { c.play->door().d[211].state = 0; }, 10},
      {"tip 11, door 211 open", 11, [&] { c.play->door().d[211].state = 1; }, 0},
      {"tip 12, door 82 open", 12, [&] { c.play->door().d[82].state = 1; }, 0},
      {"tip 13", 13, [&] {}, 0},
      {"tip 14, elsewhere", 14, [&] {}, 14},
  };
  for (const Case& k : cases) {
    // The cases share one play, so each starts from the same state: map and item view closed,
    // exploring, nothing held, both doors at 0. Without this, the zt 0 of "tip 4, closed, busy"
    // would leak into the cases after it.
    map->gotoAndStop(1);
    ck->gotoAndStop(1);
    c.main.zt = 1;
    w.ck_item = w.now_item = -1;
    c.play->items()[0]->get = c.play->items()[18]->get = 0;
    c.play->door().d[82].state = c.play->door().d[211].state = 0;
    TipsBox box(c, k.tip);
    k.setUp();
    box.mouseUp();
    EXPECT_EQ(box.zt, k.next) << k.what;
    // A finished box is recognised by its clip having no parent; its frame says nothing, since it
    // stays on the last tip.
    if (k.next == 0) EXPECT_EQ(box.clip()->parent(), nullptr) << k.what;
    else EXPECT_EQ(box.clip()->currentFrame(), k.next) << k.what;
  }
  map->gotoAndStop(1);
  ck->gotoAndStop(1);
  c.main.zt = 1;
}

TEST(TipsBox, TipThreeMovesOnOnlyForAnotherVisitedRoomOnTheMap) {
  StoryHarness h;
  h.freePlay();  // room 1 on floor -2, where room 2 is the only other room
  Ctx& c = h.ctx();
  Map& m = c.play->map();
  m.f_map();
  Clip* map = h.screen()->clip("map");
  ASSERT_EQ(map->currentFrame(), 2);
  Clip* rooms = map->clip("mc");
  ASSERT_TRUE(rooms && rooms->child("m1") && rooms->child("m2"));
  struct Case {
    int room, visited, next;
  } cases[] = {{1, 1, 3}, {2, 0, 3}, {2, 1, 4}};
  for (const Case& k : cases) {
    m.room[size_t(k.room)] = k.visited;
    TipsBox box(c, 3);
    Rect b = rooms->child("m" + std::to_string(k.room))->getBounds(nullptr);
    // The pointer is only moved, not pressed: mouseUp is called directly and has to find the room
    // from where the pointer rests.
    h.host.stage.pointerMove(b.x + b.w / 2, b.y + b.h / 2);
    box.mouseUp();
    EXPECT_EQ(box.zt, k.next) << k.room << " " << k.visited;
  }
}

}  // namespace
}  // namespace qm::test
