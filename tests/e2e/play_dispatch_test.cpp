// The play controller's release dispatch and per-frame step, in a real play.
#include <algorithm>

#include "item/Wpl.h"
#include "juqing/Plot.h"
#include "shell/Main.h"
#include "shell/Notices.h"
#include "tests/e2e/Harness.h"
#include "world/Map.h"
#include "world/Room.h"

namespace qm::test {
namespace {

// A scene whose trigger is a flag the test sets: it starts by blocking input.
class TriggerScene : public Plot {
 public:
  TriggerScene(Ctx& ctx, int index) : Plot(ctx, index) {}
  void f_plot(double, double) override {
    ++passes;
    // now_plot is -1 while no scene is current. Without this test an armed scene would take over
    // from one that started earlier in the same pass.
    if (fire && ctx_.plot.now_plot == -1) {
      ctx_.plot.now_plot = index;
      ctx_.main.zt = 0;
      fire = false;
    }
  }
  bool fire = false;
  int passes = 0;
};

// Needs a running play, because it replaces the scene stored at `index`. The reference is taken
// before the move and stays good afterwards, since moving a unique_ptr leaves the object where it
// is; it ends with the slot's content, so it must not outlive the harness.
TriggerScene& installScene(Harness& h, int index) {
  auto scene = std::make_unique<TriggerScene>(h.ctx(), index);
  TriggerScene& ref = *scene;
  h.ctx().play->plots()[size_t(index)] = std::move(scene);
  return ref;
}

TextField* line(Harness& h, const char* name) { return h.screen()->text(name); }

TEST(PlayDispatch, ANewPlayStartsInTheMeetingRoomWithTheRoomMusicAndTheStartInventories) {
  Harness h;
  h.startPlay();
  Ctx& c = h.ctx();
  EXPECT_EQ(c.main.zt, 1);
  EXPECT_EQ(c.room.room, 1);
  EXPECT_EQ(c.room.floor, -2);
  EXPECT_EQ(c.room.cam, 3);
  EXPECT_EQ(c.sounds.lastMusicKey(), "m_bgm");
  // Entry 0 is -1 in all three lists and belongs to no party member, so characters are looked up
  // from index 1 on, as the members lambda further down does.
  EXPECT_EQ(c.plot.power, (std::vector<double>{-1, 21, 50, 65, 80, 90, 70}));
  EXPECT_EQ(c.plot.pain, (std::vector<double>{-1, -1, -1, -1, -1, -1, 0}));
  EXPECT_EQ(c.plot.ranks, (std::vector<int>{-1, 0, 0, 0, 0, 0, 0}));
  Wpl& w = c.play->wpl();
  EXPECT_EQ(w.rw_get[0][0], 20);
  EXPECT_EQ(w.rw_get[1][0], 81);
  // An empty slot holds -1, so this pair of checks pins where the list stops: item 98 in slot 17,
  // nothing in slot 18.
  EXPECT_EQ(w.rw_get[1][17], 98);
  EXPECT_EQ(w.rw_get[1][18], -1);
  EXPECT_EQ(w.total, 1);  // route 0's list is on show: item 20
  EXPECT_EQ(c.play->items()[20]->get, 1);
  EXPECT_EQ(c.play->items().size(), 109u);
  EXPECT_EQ(c.play->miti().size(), 35u);
  EXPECT_EQ(c.play->plots().size(), 71u);
  EXPECT_TRUE(c.play->map().visited(1));
  EXPECT_TRUE(c.time.running());
}

// t_t is the switch: it is 1 after the start, the first release finds it so, leaves the text and
// sets it to 0, and the second release, finding 0, empties the line.
TEST(PlayDispatch, TheFirstReleaseKeepsTheMessageLineAndTheNextClearsIt) {
  Harness h;
  h.startPlay();
  EXPECT_EQ(h.ctx().main.t_t, 1);
  line(h, "tt")->setText("提示");
  h.click("mc");
  EXPECT_EQ(line(h, "tt")->text(), "提示");
  EXPECT_EQ(h.ctx().main.t_t, 0);
  h.click("mc");
  EXPECT_EQ(line(h, "tt")->text(), "");
}

// A due scene comes before a click aimed at a turn arrow, and the click is
// given back once the scene is over: the view turns then.
TEST(PlayDispatch, ADueSceneComesFirstAndTheTurnArrowTurnsAfterIt) {
  Harness h;
  h.startPlay();
  TriggerScene& scene = installScene(h, 12);
  TriggerScene& later = installScene(h, 30);
  scene.fire = true;
  h.host.frame();
  ASSERT_EQ(h.ctx().room.cam, 3);
  h.click("fx/f1");  // view 3's arrow turns to view 1
  EXPECT_EQ(h.ctx().room.cam, 3);
  EXPECT_EQ(h.ctx().plot.now_plot, 12);
  EXPECT_EQ(h.ctx().main.zt, 0);
  EXPECT_EQ(later.passes, 1);  // the pass that tests what is due; a scene is current
  h.ctx().plot.now_plot = -1;  // the scene ends
  h.ctx().main.zt = 1;
  h.host.frame();
  EXPECT_EQ(h.ctx().room.cam, 1);
}

TEST(PlayDispatch, AReleaseThatTurnsTheViewSkipsThePuzzlesAndTheSecondScenePass) {
  Harness h;
  h.startPlay();
  TriggerScene& scene = installScene(h, 12);
  h.host.frame();
  h.click("fx/f1");
  EXPECT_EQ(h.ctx().room.cam, 1);
  EXPECT_EQ(scene.passes, 2);  // what is due, then what holds for the arrow
  h.click("mc");  // aimed at nothing, nothing turns: both passes run
  EXPECT_EQ(scene.passes, 4);
}

TEST(PlayDispatch, TheArrowOverlayHidesForTheFrameOf09) {
  Harness h;
  h.startPlay();
  h.host.frame();
  EXPECT_TRUE(h.screen()->child("fx")->visible);
  // 0.9 lasts for a single frame: that frame hides the overlay and itself moves zt on to 1, so the
  // overlay is back one frame later.
  h.ctx().main.zt = 0.9;
  h.host.frame();
  EXPECT_FALSE(h.screen()->child("fx")->visible);
  EXPECT_EQ(h.ctx().main.zt, 1);
  h.host.frame();
  EXPECT_TRUE(h.screen()->child("fx")->visible);
}

TEST(PlayDispatch, GuideAndOptionsStopTheClockAndResumeThroughState09) {
  for (const char* button : {"b_ckgl", "b_option"}) {
    SCOPED_TRACE(button);
    Harness h;
    h.startPlay();
    h.click(button);
    EXPECT_EQ(h.ctx().main.zt, 0);
    EXPECT_FALSE(h.ctx().time.running());
    const int s = h.ctx().time.s;
    for (int i = 0; i < 90; ++i) h.host.frame();
    EXPECT_EQ(h.ctx().time.s, s);
    h.click(std::string(button) == "b_ckgl" ? "Ckgl/t_back" : "Option/t_back");
    // EXPECT_EQ compares doubles exactly, so the value has to be assigned as 0.9 and cannot be the
    // sum of small steps.
    EXPECT_EQ(h.ctx().main.zt, 0.9);
    EXPECT_TRUE(h.ctx().time.running());
    h.host.frame();
    EXPECT_EQ(h.ctx().main.zt, 1);
  }
}

TEST(PlayDispatch, OptionsWaitWhileAnItemIsHeldAndOpenOnceTheReleaseHasDroppedIt) {
  Harness h(memoryHost(false, false, true));
  h.startPlay();
  h.console("g07");
  h.host.stage.runTimersFor(400);  // past the double-click window of the console's click
  h.click("wpl/mc1/gezi");         // item 20 sits in slot 0, item 7 in slot 1
  ASSERT_EQ(h.ctx().play->wpl().now_item, 7);
  // Within the bar's double-click window the item stays held, so the button waits.
  h.click("b_option");
  EXPECT_EQ(h.screen()->child("Option"), nullptr);
  EXPECT_EQ(h.ctx().play->wpl().now_item, 7);
  // Later, the release drops the item first and then finds no item held.
  h.host.stage.runTimersFor(400);
  h.click("b_option");
  EXPECT_EQ(h.ctx().play->wpl().now_item, -1);
  EXPECT_NE(h.screen()->child("Option"), nullptr);
}

TEST(PlayDispatch, ConsoleGivesItemsAndMovesCharactersInAndOutOfTheParty) {
  Harness h(memoryHost(false, false, true));
  h.startPlay();
  ASSERT_TRUE(h.screen()->child("gt_btn")->visible);
  // Commands are a letter and a number, here padded to two digits: g gives an item, r lets a
  // character join, u lets one leave.
  h.console("g07");
  EXPECT_EQ(h.ctx().play->items()[7]->get, 1);
  EXPECT_EQ(h.ctx().play->wpl().placeOf(7), 1);
  h.console("r04");
  EXPECT_EQ(h.ctx().plot.ranks[4], 1);
  EXPECT_EQ(h.ctx().sl.s0().get("knowName")->at(4), 1);
  h.console("u04");
  EXPECT_EQ(h.ctx().plot.ranks[4], 0);
  h.console("kj");
  EXPECT_TRUE(h.ctx().main.kj);
  EXPECT_EQ(line(h, "tt")->text(), "进入快进模式");
  h.console("ukj");
  EXPECT_FALSE(h.ctx().main.kj);
  h.console("g200");  // no such item
  // Items 20 and 7 make 2; the item list has 109 entries, so number 200 lies past its end and
  // leaves the count alone.
  EXPECT_EQ(h.ctx().play->wpl().total, 2);
}

// The console moves characters through the party, so the ranks bar shows
// them and the party order always holds exactly the members.
TEST(PlayDispatch, ConsoleJoinAndLeaveKeepThePartyOrderEqualToItsMembers) {
  Harness h(memoryHost(false, false, true));
  h.startPlay();
  Ctx& c = h.ctx();
  auto members = [&] {
    std::vector<int> m;
    for (size_t i = 1; i < c.plot.ranks.size(); ++i)
      if (c.plot.ranks[i] == 1) m.push_back(int(i));
    return m;
  };
  // Sorted on a copy, because now_ranks puts a newcomer last while members() counts upwards.
  // Comparing whole vectors also catches a character listed twice.
  auto order = [&] {
    std::vector<int> o = c.plot.now_ranks;
    std::sort(o.begin(), o.end());
    return o;
  };
  const size_t before = c.plot.now_ranks.size();
  h.console("r04");
  h.console("r04");  // joining twice adds nobody
  EXPECT_EQ(order(), members());
  ASSERT_EQ(c.plot.now_ranks.size(), before + 1);
  EXPECT_EQ(c.plot.now_ranks.back(), 4);
  Clip* bar = h.screen()->clip("ranks_mc");
  // The bar's clips count from 0, so the newcomer, at position `before`, sits in the clip of that
  // number. Its frame is the character's number plus one: character 4 shows frame 5.
  EXPECT_EQ(bar->clip("mc" + std::to_string(before))->currentFrame(), 5) << "the new member's portrait is on the bar";
  h.console("u04");
  EXPECT_EQ(order(), members());
  EXPECT_EQ(c.plot.now_ranks.size(), before);
  EXPECT_EQ(c.plot.ranks[4], 0);
  h.console("u05");  // not in the party: nothing changes
  h.console("r00");  // the player is never a member
  EXPECT_EQ(order(), members());
  EXPECT_EQ(c.plot.now_ranks.size(), before);
}

// A default harness has no console. Its clips are still on the screen, so they can be looked up,
// but they stay hidden.
TEST(PlayDispatch, TheConsoleExistsOnlyInTheDebugBuild) {
  Harness h;
  h.startPlay();
  EXPECT_FALSE(h.screen()->child("gt_btn")->visible);
  EXPECT_FALSE(h.screen()->child("t_gt")->visible);
  EXPECT_FALSE(h.screen()->child("time_mc")->visible);
}

TEST(PlayDispatch, TheFadeClipsLastFrameForcesExplorationAndFrame2BlocksIt) {
  Harness h;
  h.startPlay();
  Clip* black = h.screen()->clip("black");
  black->gotoAndStop(2);
  h.host.frame();
  EXPECT_EQ(h.ctx().main.zt, 0);
  black->gotoAndStop(black->totalFrames());
  // Set back to 0 so that the 1 read after the frame can only come from the clip's last frame.
  h.ctx().main.zt = 0;
  h.host.frame();
  EXPECT_EQ(h.ctx().main.zt, 1);
  black->gotoAndStop(1);
}

TEST(PlayDispatch, TheMessageLineGetsItsDarkBandOnlyWhileItHoldsText) {
  Harness h;
  h.startPlay();
  h.host.frame();
  EXPECT_FALSE(line(h, "tt")->background);
  line(h, "tt")->setText("锁住了。");
  h.host.frame();
  EXPECT_TRUE(line(h, "tt")->background);
  EXPECT_DOUBLE_EQ(line(h, "tt")->backgroundAlpha, 0.75);
  EXPECT_FALSE(line(h, "td")->background);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// Looks at direct children of MC only; asClip() gives null for children of other kinds, and the
// condition skips those.
int ripples(Harness& h) {
  int n = 0;
  for (auto& c : h.ctx().game.MC->children())
    if (const Clip* clip = c->asClip(); clip && clip->symbolName() == "Click_mc") ++n;
  return n;
}

TEST(PlayDispatch, ATouchOnTheViewShowsARippleThatGoesAwayByItself) {
  // The first argument makes the host a touch device; the default harness at the end repeats the
  // tap without it and gets no ripple.
  Harness h(memoryHost(true));
  h.startPlay();
  h.click("mc");
  EXPECT_EQ(ripples(h), 1);
  for (int i = 0; i < 15; ++i) h.host.frame();
  EXPECT_EQ(ripples(h), 0);
  h.click("wpl");  // off the view: none
  EXPECT_EQ(ripples(h), 0);

  Harness desktop;
  desktop.startPlay();
  desktop.click("mc");
  EXPECT_EQ(ripples(desktop), 0);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

TEST(Notices, TheAutomaticWalkNoticeClosesOnTheFirstPressAnywhereEvenOnItself) {
  for (bool onItself : {true, false}) {
    Harness h;
    h.startPlay();
    // Empties the list of effects collected while the play started, so the next take holds just
    // the notice's own sound.
    h.ctx().sounds.takeEffectKeys();
    TipsUnAutoMove notice(h.ctx());
    ASSERT_TRUE(notice.shown());
    EXPECT_EQ(h.ctx().sounds.takeEffectKeys(), std::vector<std::string>{"off"});
    if (onItself) h.click("/mc/TipsUnAutoMove");
    else h.click("wpl");
    EXPECT_FALSE(notice.shown());
  }
}

}  // namespace
}  // namespace qm::test
