// Routes and the endings table: classes, titles, weights, and what the play
// controller does with the ending a script reaches.
#include "juqing/Cast.h"
#include "juqing/Line.h"
#include "tests/juqing/StoryHarness.h"

namespace qm::test {
namespace {

using json = nlohmann::json;

TEST(Endings, TheTableGivesEachRowItsClassTitleAndWeight) {
  struct Case {
    int n, cls;
    std::string title;
    double weight;
    bool hasWeight;
  } cases[] = {
      {0, 1, "", 10, true},           {5, 1, "", 10, true},          {6, 2, "", 10, true},
      {17, 2, "", 10, true},          {18, 3, "", 0, false},         {19, 3, "", 0, false},
      {20, 3, "美食家结局", 3.5, true}, {21, 3, "企业家结局", 5, true}, {22, 3, "富家女结局", 4, true},
      {23, 3, "", 0, false},          {24, 4, "", 0, false},         {25, 4, "桑柘木结局", 0, false},
      {26, 4, "天河水结局", 0, false},  {27, 4, "", 0, false},         {28, 4, "大溪水结局", 0, false},
      {29, 4, "", 0, false},          {30, 5, cast::shortName(1) + "线·主线·序章", 0, false},
      {32, 5, cast::shortName(3) + "线·主线·序章", 5, true},
      {34, 5, cast::shortName(5) + "线·主线·序章", 4, true},
      {35, 5, cast::shortName(6) + "线·主线·序章", 0, false},
  };
  const std::vector<EndingRow> table = Line::init();
  ASSERT_EQ(table.size(), size_t(Line::kEndings));
  for (const Case& k : cases) {
    const EndingRow& r = table[size_t(k.n)];
    EXPECT_EQ(r.cls, k.cls) << k.n;
    EXPECT_EQ(Line::endingClass(k.n), k.cls) << k.n;
    EXPECT_EQ(r.title, k.title) << k.n;
    EXPECT_EQ(Line::endingTitle(k.n), k.title) << k.n;
    EXPECT_EQ(r.weight, k.weight) << k.n;
    EXPECT_EQ(r.hasWeight, k.hasWeight) << k.n;
  }
  for (int n : {-1, 36}) {
    EXPECT_EQ(Line::endingClass(n), 0);
    EXPECT_EQ(Line::endingTitle(n), "");
  }
  // the class counts of the whole table
  int per[6] = {};
  for (const EndingRow& r : table) ++per[r.cls];
  EXPECT_EQ(per[1], 6);
  EXPECT_EQ(per[2], 12);
  EXPECT_EQ(per[3], 6);
  EXPECT_EQ(per[4], 6);
  EXPECT_EQ(per[5], 6);
}

struct EndCase {
  int ending;
  double screen;  // Game::zt after the play
};

class EndingScreens : public ::testing::TestWithParam<EndCase> {};

// The ending line sets now_ending; the play controller reads its class when the play ends.
TEST_P(EndingScreens, TheEndingReachedDecidesTheScreenThatFollows) {
  const EndCase& k = GetParam();
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  ScriptScene& s = h.install();
  s.modules[1] = {json::array({"结局达成", k.ending}), "游戏结束"};
  h.begin(s);
  h.tap();
  EXPECT_EQ(c.line.now_ending, k.ending);
  ASSERT_TRUE(h.ready());
  h.tap();
  EXPECT_FALSE(c.main.begin);
  ASSERT_TRUE(h.until([&] { return c.game.zt != 1; }, 10));
  EXPECT_EQ(c.game.zt, k.screen);
  // kept for the screen that follows; the endings page takes it once it has highlighted the ending
  EXPECT_EQ(c.line.now_ending, k.screen == 2 ? -1 : k.ending);
  Value got = *c.sl.s0().get("endingGot");
  EXPECT_EQ(got[size_t(k.ending)], 1);
}

INSTANTIATE_TEST_SUITE_P(Classes, EndingScreens,
                         ::testing::Values(EndCase{25, 2},     // class 4: the endings page
                                           EndCase{28, 2},     // class 4
                                           EndCase{20, 4},     // class 3: the score screen
                                           EndCase{22, 4},     // class 3
                                           EndCase{32, 3}));   // class 5: credits, then the score

// A class-4 ending goes straight to the endings page, so the play controller
// records the player's name as the ending's record. Disabled: gameOver only
// writes into an existing entry of `player`, and the profile's list starts
// empty (src/shell/Main.cpp, reported).
TEST(Endings, AClassFourEndingRecordsThePlayersName) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  ScriptScene& s = h.install();
  s.modules[1] = {json::array({"结局达成", 25}), "游戏结束"};
  h.begin(s);
  h.tap();
  ASSERT_TRUE(h.ready());
  h.tap();
  ASSERT_TRUE(h.until([&] { return c.game.zt == 2; }, 10));
  Value player = c.sl.s0().getOr("player", Value::array());
  ASSERT_TRUE(player.is_array() && player.size() > 25);
  EXPECT_EQ(player[25], c.sl.s0().getOr("ID", "佚名玩家"));
}

TEST(Endings, APlayThatEndsWithoutAnEndingLineGoesBackToTheMenu) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  c.main.begin = false;  // the exit dialog's way out
  ASSERT_TRUE(h.until([&] { return c.game.zt != 1; }, 10));
  EXPECT_EQ(c.game.zt, 0);
  EXPECT_EQ(c.line.now_ending, -1);
}

}  // namespace
}  // namespace qm::test
