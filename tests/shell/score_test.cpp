// The score and rank of a play, the best record per ending, the completion
// percent and the credits' block arithmetic.
#include <gtest/gtest.h>

#include "juqing/Line.h"
#include "runtime/Store.h"
#include "shell/EndingsPage.h"
#include "shell/ScoreScreen.h"
#include "shell/Staff.h"

namespace qm {
namespace {

struct ScoreCase {
  ScoreInput in;
  int score;
  const char* level;
};

TEST(Score, ScoreAndRankForATableOfPlays) {
  const ScoreCase cases[] = {
      // 1 h 10 min 15 s, 3 walks, 2 rests, bonus 10: 120 + 20 + 1 + 6 + 4 = 151
      {{4215, 3, 2, 0, 0, 10}, 869, "B"},
      // bonus 10 (b 20, base 1020): A below 1000, S below 1008, SS below 1014
      {{1, 10, 0, 0, 0, 10}, 999, "A"},
      {{0, 10, 0, 0, 0, 10}, 1000, "S"},
      {{0, 7, 0, 0, 0, 10}, 1006, "S"},
      {{0, 6, 0, 0, 0, 10}, 1008, "SS"},
      {{30, 3, 0, 0, 0, 10}, 1013, "SS"},
      {{0, 3, 0, 0, 0, 10}, 1014, "SSS"},
      {{31, 0, 0, 0, 0, 10}, 1018, "SSS"},
      {{31, 0, 0, 0, 1, 10}, 1014, "SS"},  // a loaded play is held to the SS bound
      // bonus 3.5 (b 7, base 1007): S below 1003, SS below 1005
      {{1, 2, 0, 0, 0, 3.5}, 1002, "S"},
      {{0, 2, 0, 0, 0, 3.5}, 1003, "SS"},
      {{1, 1, 0, 0, 0, 3.5}, 1004, "SS"},
      {{0, 1, 0, 0, 0, 3.5}, 1005, "SSS"},
      // no bonus: base 1000, A for 900..999, SSS only without any penalty
      {{0, 0, 0, 0, 0, 0}, 1000, "SSS"},
      {{0, 0, 0, 0, 2, 0}, 1000, "SS"},
      {{0, 0, 50, 0, 0, 0}, 900, "A"},
      {{1, 0, 50, 0, 0, 0}, 899, "B"},
      {{0, 150, 0, 0, 0, 0}, 700, "B"},
      {{1, 150, 0, 0, 0, 0}, 699, "C"},
      {{0, 300, 0, 0, 0, 0}, 400, "C"},
      {{1, 300, 0, 0, 0, 0}, 399, "D"},
      // each started half minute costs a point
      {{30, 0, 0, 0, 0, 0}, 999, "A"},
      {{31, 0, 0, 0, 0, 0}, 998, "A"},
      {{60, 0, 0, 0, 0, 0}, 998, "A"},
      // ten hours: raised to 100
      {{36000, 0, 0, 0, 0, 10}, 100, "D"},
      // a character solved a puzzle for the player
      {{0, 0, 0, 1, 0, 10}, 0, "--"},
  };
  for (const ScoreCase& c : cases) {
    ScoreResult r = ScoreScreen::compute(c.in);
    EXPECT_EQ(r.score, c.score) << c.in.seconds << "s " << c.in.autoMove << " walks " << c.in.rest << " rests bonus "
                                << c.in.bonus;
    EXPECT_EQ(r.level, c.level) << c.in.seconds << "s " << c.in.autoMove << " walks bonus " << c.in.bonus;
  }
}

class Records : public ::testing::Test {
 protected:
  StoreDb db{":memory:"};
  Store& s0 = db.store(0);
  bool rec(int e, int score, const char* level, int seconds, const char* player = "甲") {
    return ScoreScreen::record(s0, e, {score, level}, player, "2", "00：00：00", seconds);
  }
  Value at(const char* field, int i) { return (*s0.get(field))[size_t(i)]; }
};

TEST_F(Records, ABetterScoreReplacesTheRecordAndAWorseOneDoesNot) {
  EXPECT_TRUE(rec(20, 869, "B", 4215, "甲"));
  EXPECT_FALSE(rec(20, 700, "B", 100, "乙"));  // worse, even when faster
  EXPECT_EQ(at("player", 20), "甲");
  EXPECT_TRUE(rec(20, 962, "A", 5000, "乙"));
  EXPECT_EQ(at("score", 20), 962);
  EXPECT_EQ(at("level", 20), "A");
  EXPECT_EQ(at("player", 20), "乙");
  EXPECT_EQ(at("time_s", 20), 5000);
  EXPECT_EQ(at("autoMove", 20), "2");
  // equal: only a strictly shorter play replaces it
  EXPECT_FALSE(rec(20, 962, "A", 5000, "丙"));
  EXPECT_TRUE(rec(20, 962, "A", 4999, "丙"));
  EXPECT_EQ(at("player", 20), "丙");
  // other endings are untouched
  EXPECT_EQ(ScoreScreen::numberAt(s0, "score", 21), 0);
}

TEST_F(Records, AZeroRecordIsKeptUntilAnyLaterPlayOfThatEnding) {
  EXPECT_TRUE(rec(3, 0, "--", 60));
  EXPECT_EQ(at("level", 3), "--");
  EXPECT_EQ(at("player", 3), "甲");
  EXPECT_TRUE(rec(3, 0, "--", 9999, "乙"));  // a stored 0 is always replaced
  EXPECT_TRUE(rec(3, 120, "D", 99999, "丙"));
  EXPECT_FALSE(rec(3, 0, "--", 1));
  EXPECT_EQ(at("score", 3), 120);
}

TEST_F(Records, TotalsSumTheBestScoresAndTimes) {
  rec(0, 1000, "S", 600);
  rec(20, 869, "B", 4215);
  rec(33, 100, "D", 36000);
  EXPECT_EQ(ScoreScreen::totals(s0), 1969);
  EXPECT_EQ(*s0.get("total"), 1969);
  EXPECT_EQ(*s0.get("totalTime"), 600 + 4215 + 36000);
}

TEST_F(Records, CompletionWeighsEndingsByClass) {
  EXPECT_EQ(EndingsPage::getFinish(s0), 0);
  std::vector<int> got(36, 0);
  got[0] = 1;   // class 1: 4
  got[20] = 3;  // class 3: 2
  got[25] = 1;  // class 4: 1
  got[33] = 1;  // class 5: 1
  s0.set("endingGot", got);
  EXPECT_EQ(EndingsPage::getFinish(s0), 8);
  s0.set("endingGot", std::vector<int>(36, 1));
  EXPECT_EQ(EndingsPage::getFinish(s0), 96);
}

TEST(Stars, ARankShowsItsStarFrameAndOtherRanksLeaveTheStar) {
  const std::pair<const char*, int> cases[] = {{"", 1},  {"D", 1},   {"C", 2},  {"B", 3}, {"A", 4},
                                               {"S", 5}, {"SS", 6}, {"SSS", 7}, {"--", 0}, {"X", 0}};
  for (auto& [level, frame] : cases) EXPECT_EQ(EndingsPage::starFrame(level), frame) << level;
}

TEST(Credits, ABlockScrollsOutAfterItsLines) {
  EXPECT_EQ(Staff::yEnd("敬请待续。"), -25);
  EXPECT_EQ(Staff::yEnd("a\nb\nc\nd\ne"), -125);
  EXPECT_EQ(Staff::yEnd("剧本/人设\n\nQuillmere 制作组"), -75);
}

}  // namespace
}  // namespace qm
