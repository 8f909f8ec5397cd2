// The party: stamina with one decimal, the level tags, wear, the headache
// overlay, the ranks bar and the profile's completion counts.
#include "juqing/Cast.h"
#include "tests/juqing/StoryHarness.h"
#include "world/Room.h"

namespace qm::test {
namespace {

using json = nlohmann::json;

TEST(Party, StaminaKeepsOneDecimalThroughManyWears) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  Party& party = c.play->party();
  c.plot.power[1] = 21;
  party.f_change(1, 0.1);
  EXPECT_EQ(c.plot.power[1], 20.9);
  for (int i = 1; i < 30; ++i) party.f_change(1, 0.1);
  EXPECT_EQ(c.plot.power[1], 18.0);  // never 17.999…
  // character 3 forcing a door and then breaking one
  c.plot.power[3] = 65;
  party.f_change(3, 19.9);
  EXPECT_EQ(c.plot.power[3], 45.1);
  party.f_change(3, 19.9);
  EXPECT_EQ(c.plot.power[3], 25.2);
  // a hundred wears of 0.1 from 90 land on 80 exactly, and on level B, not A
  c.plot.power[5] = 90;
  for (int i = 0; i < 100; ++i) party.f_change(5, 0.1);
  EXPECT_EQ(c.plot.power[5], 80.0);
  EXPECT_EQ(party.show_powerLevelOf(5, 2), "<font color='#ffff00'>B</font>");
}

TEST(Party, StaminaLevelsOnEveryBoundary) {
  struct Case {
    double power;
    const char* tag;
    const char* letter;
  } cases[] = {
      {0, "#666666", "F"},     {0.1, "#ff0000", "E"},  {20, "#ff0000", "E"},   {20.1, "#ff99ff", "D"},
      {20.9, "#ff99ff", "D"},  {40, "#ff99ff", "D"},   {40.1, "#ffcc00", "C"}, {60, "#ffcc00", "C"},
      {60.1, "#ffff00", "B"},  {80, "#ffff00", "B"},   {80.1, "#00ff00", "A"}, {100, "#00ff00", "A"},
  };
  for (const Case& k : cases) {
    const std::string open = std::string("<font color='") + k.tag + "'>";
    EXPECT_EQ(Party::show_powerLevel(k.power), open + "【" + k.letter + "】</font>") << k.power;
    EXPECT_EQ(Party::show_powerLevel(k.power, 2), open + k.letter + "</font>") << k.power;
  }
}

TEST(Party, AWearWithNoListWearsThePartyOnly) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  c.plot.ranks = {-1, 0, 0, 1, 0, 2, 1};  // 3 and 6 with the player, 5 waiting
  c.plot.power = {-1, 21, 50, -1, 80, 90, 70};
  c.plot.pain = {-1, -1, -1, -1, -1, 10, 0};
  c.play->party().f_change();
  EXPECT_EQ(c.plot.power, (std::vector<double>{-1, 21, 50, -1, 80, 90, 69.9}));  // 3 has no stamina
  EXPECT_EQ(c.plot.pain, (std::vector<double>{-1, -1, -1, -1, -1, 10, 5}));     // the waiting 5 is not worn
  c.play->party().f_change({}, 0.4);  // as the walking cost calls it: still the party
  EXPECT_EQ(c.plot.power[6], 69.5);
  EXPECT_EQ(c.plot.pain[6], 10);
}

// The view changing rooms wears the party by the route's walking cost.
TEST(Party, WalkingIntoAnotherRoomWearsThePartyByTheRoutesCost) {
  struct Case {
    int route, outfit;
    double before, after;
  } cases[] = {{3, 0, 65, 64.9}, {4, 0, 80, 79.6}, {4, 1, 80, 79.9}, {5, 0, 90, 89.9}};
  for (const Case& k : cases) {
    StoryHarness h;
    h.freePlay();
    Ctx& c = h.ctx();
    c.line.line_index = k.route;
    c.play->party().f_addMan({k.route});
    c.plot.power[size_t(k.route)] = k.before;
    c.plot.dress[4] = k.outfit;
    c.room.room = 2;  // the next room on floor -2
    c.room.cam = 1;
    c.play->room().turn();
    EXPECT_EQ(c.plot.power[size_t(k.route)], k.after) << k.route << " outfit " << k.outfit;
  }
}

TEST(Party, TheFirstTiredMemberIsAtTwentyOrBelowAndHasStamina) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  struct Case {
    std::vector<int> ranks;
    std::vector<double> power;
    int tired;
  } cases[] = {
      {{-1, 1, 0, 1, 0, 0, 0}, {-1, 20.1, 50, 65, 80, 90, 70}, -1},
      {{-1, 1, 0, 1, 0, 0, 0}, {-1, 20.0, 50, 15, 80, 90, 70}, 1},
      {{-1, 0, 0, 1, 0, 0, 0}, {-1, 10, 50, 20, 80, 90, 70}, 3},   // 1 is not with the party
      {{-1, 0, 0, 1, 0, 0, 1}, {-1, 21, 50, -1, 80, 90, 5}, 6},    // -1 is never tired
      {{-1, 0, 0, 0, 0, 2, 0}, {-1, 21, 50, 65, 80, 1, 70}, -1},   // waiting is not the party
  };
  for (const Case& k : cases) {
    c.plot.ranks = k.ranks;
    c.plot.power = k.power;
    EXPECT_EQ(c.play->party().f_tired(), k.tired);
  }
}

TEST(Party, GetRanksByValueWithoutTheExceptedCharacter) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  c.plot.ranks = {-1, 1, 2, 1, 0, 1, 2};
  struct Case {
    int value, except;
    std::vector<int> want;
  } cases[] = {{1, -1, {1, 3, 5}}, {1, 3, {1, 5}}, {2, -1, {2, 6}}, {2, 6, {2}}, {0, -1, {4}}, {0, 4, {}}};
  for (const Case& k : cases) EXPECT_EQ(c.play->party().getRanks(k.value, k.except), k.want) << k.value << " " << k.except;
}

TEST(Party, TheHeadacheOverlayShowsTheRouteCharactersHeadache) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  c.line.line_index = 6;
  c.plot.ranks = {-1, 0, 0, 0, 0, 0, 1};
  c.plot.now_ranks = {6};
  Clip* red = h.screen()->clip("mc")->clip("red");
  ASSERT_TRUE(red && red->child("mc"));
  struct Case {
    double before, after;  // one wear in between
    int frame;
    double alpha;
  } cases[] = {{45, 50, 1, 0.5}, {95, 100, 1, 1.0}, {100, 105, 2, -1}, {-5, 0, 1, 0}};
  for (const Case& k : cases) {
    c.plot.pain[6] = k.before;
    c.play->party().f_change();
    EXPECT_EQ(c.plot.pain[6], k.after);
    EXPECT_TRUE(red->visible) << k.after;
    EXPECT_EQ(red->currentFrame(), k.frame) << k.after;
    if (k.frame == 1) {
      EXPECT_DOUBLE_EQ(red->child("mc")->alpha, k.alpha) << k.after;
    }
    // the ranks bar tints the portrait by the same headache
    EXPECT_DOUBLE_EQ(h.screen()->clip("ranks_mc")->child("r0")->alpha, k.after / 100);
  }
  // a route character without headache shows no overlay
  c.line.line_index = 3;
  c.play->party().show_change();
  EXPECT_FALSE(red->visible);
}

TEST(Party, TheRanksBarShowsPortraitsLettersAndNothingForCharactersWithoutStamina) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  c.line.line_index = 5;
  c.plot.power[3] = -1;
  c.play->party().f_addMan({3, 5});
  Clip* bar = h.screen()->clip("ranks_mc");
  EXPECT_EQ(bar->clip("mc0")->currentFrame(), 6);  // the route character first
  EXPECT_EQ(bar->clip("mc1")->currentFrame(), 4);
  EXPECT_EQ(bar->clip("mc2")->currentFrame(), 1);
  EXPECT_TRUE(bar->text("t0")->visible);
  EXPECT_EQ(bar->text("t0")->htmlText(), Party::show_powerLevel(90, 2));
  EXPECT_FALSE(bar->text("t1")->visible);  // 3 has no stamina
  EXPECT_FALSE(bar->text("t2")->visible);
}

// ---------------------------------------------------------------- completion counts

// Plays module m of a scene of the test's own to its end.
void playModule(StoryHarness& h, int index, int m) {
  ScriptScene& s = h.install(index);
  s.modules[m] = {"一"};
  h.begin(s, m);
  h.tap();
  h.tap();
  ASSERT_EQ(h.ctx().plot.now_plot, -1);
  ASSERT_TRUE(h.until([&] { return h.ctx().main.zt == 1; }, 10));
}

TEST(CompletionCounts, AModuleCountsPerRouteAndIsCreatedWhenMissing) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  c.sl.s0().set("plot_done", Value::array());  // nothing recorded yet
  struct Case {
    int route, scene, module;
  } cases[] = {{0, 20, 3}, {0, 20, 3}, {4, 20, 3}, {4, 22, 9}};
  for (const Case& k : cases) {
    c.line.line_index = k.route;
    playModule(h, k.scene, k.module);
  }
  Value all = *c.sl.s0().get("plot_done");
  ASSERT_GE(all.size(), 23u);
  EXPECT_EQ(all[20][3], Value::array({2, 0, 0, 0, 1, 0, 0}));  // route 0 counts in entry 0
  EXPECT_EQ(all[22][9], Value::array({nullptr, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(all[20][1], Value::array({nullptr, 0, 0, 0, 0, 0, 0}));  // created on the way, not counted
  EXPECT_TRUE(all[21].is_array());
}

TEST(CompletionCounts, TwoPlaysOnDifferentRoutesCountSeparately) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  c.line.line_index = 3;
  playModule(h, 20, 2);
  // leave the play and start another from the menu
  c.main.begin = false;
  ASSERT_TRUE(h.until([&] { return c.game.zt == 0 && h.screen() && h.screen()->child("t_newGame"); }, 400));
  ASSERT_TRUE(h.until([&] { return !h.screen()->isPlaying(); }, 400));
  h.click("t_newGame");
  h.click("/mc/ID/ok");
  ASSERT_TRUE(h.until([&] { return c.main.begin; }, 100));
  if (c.plot.now_plot >= 0) c.play->plots()[size_t(c.plot.now_plot)]->end();
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 100));
  c.line.line_index = 5;
  playModule(h, 20, 2);
  Value counts = c.sl.s0().get("plot_done")->at(20).at(2);
  EXPECT_EQ(counts[3], 1);
  EXPECT_EQ(counts[5], 1);
  EXPECT_EQ(counts[0], nullptr);
}

}  // namespace
}  // namespace qm::test
