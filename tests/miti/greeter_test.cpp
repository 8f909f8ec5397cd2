/*
 * Checks the random helpers of Greeter: ranges, shuffles, picks, draws that must differ from a
 * target, and zero-padded number strings. The fixture builds its Greeter on a Random with a fixed
 * seed, so a failing run can be repeated exactly. Some tests check properties over many draws,
 * while others compare exact results, such as a shuffle replayed by hand on a second source with
 * the same seed. The shuffling helpers empty the list passed to them, so the tests build a new
 * list for each call.
 */
#include "miti/Greeter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace qm {
namespace {

class GreeterTest : public ::testing::Test {
 protected:
  // Must stay declared before g, because members are constructed in the order of declaration and g
  // is built from rng. Each test gets a new fixture, so its draws start again from this seed.
  Random rng{20240611};
  Greeter g{rng};
};

TEST_F(GreeterTest, RandomRangeStaysInsideAndReachesEveryValue) {
  struct Case {
    int low, high;
  };
  // The upper bound is excluded: {-3, 2} may give -3 to 1, five values. The map is ordered by key,
  // so its first and last keys are the smallest and largest values drawn.
  for (const Case c : {Case{2, 14}, Case{2, 5}, Case{-3, 2}}) {
    SCOPED_TRACE(testing::Message() << c.low << ".." << c.high);
    std::map<int, int> seen;
    for (int i = 0; i < 5000; ++i) ++seen[g.randomRange(c.low, c.high)];
    EXPECT_EQ(seen.begin()->first, c.low);
    EXPECT_EQ(seen.rbegin()->first, c.high - 1);
    EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low) << "a value never came up";
  }
}

TEST_F(GreeterTest, RandomRealIsInUnitIntervalAndRandomZeroIsZero) {
  for (int i = 0; i < 2000; ++i) {
    const double r = g.randomReal();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    ASSERT_EQ(g.random(0), 0);
    ASSERT_EQ(g.random(1), 0);
  }
}

TEST(GreeterRange, ProducesExactLists) {
  auto span = [](int a, int b) {
    std::vector<int> v;
    for (int i = a; i < b; ++i) v.push_back(i);
    return v;
  };
  struct Case {
    const char* name;
    std::vector<int> got, want;
  };
  // Ranges stop before the second number, a single argument counts up from 0, and no argument
  // gives 0 to 9. Equal or reversed bounds give an empty list.
  const Case cases[] = {
      {"range(0,52)", Greeter::range(0, 52), span(0, 52)},
      {"range(1,13)", Greeter::range(1, 13), span(1, 13)},
      {"range(5)", Greeter::range(5), {0, 1, 2, 3, 4}},
      {"range()", Greeter::range(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"range(12,17)", Greeter::range(12, 17), {12, 13, 14, 15, 16}},
      {"range(4,4)", Greeter::range(4, 4), {}},
      {"range(9,3)", Greeter::range(9, 3), {}},
      {"range(-2,1)", Greeter::range(-2, 1), {-2, -1, 0}},
      {"range(0)", Greeter::range(0), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST_F(GreeterTest, PermutationIsAnOrderOfTheRange) {
  bool changedOrder = false;
  for (int run = 0; run < 20; ++run) {
    std::vector<int> p = g.generatePermutation(12, 17);
    // A shuffle of five values can come out sorted by chance, so only one changed order among the
    // 20 runs is asked for. The note has to be taken before the sort below destroys the order.
    if (p != std::vector<int>{12, 13, 14, 15, 16}) changedOrder = true;
    std::sort(p.begin(), p.end());
    ASSERT_EQ(p, (std::vector<int>{12, 13, 14, 15, 16}));
  }
  EXPECT_TRUE(changedOrder) << "20 permutations all came out sorted";
}

// Replays depend on the exact draw sequence: one draw of random(remaining)
// per element, taken from the remaining list.
TEST_F(GreeterTest, RndOrderDrawsPositionsFromWhatRemains) {
  // The twin has the seed of rng and yields the same draws. With five entries left, a draw of 0.5
  // gives position 2, so "c" is taken and the next draw is scaled by four. A helper that used an
  // extra draw or scaled by the full length would fall out of step.
  Random twin{20240611};
  std::vector<std::string> remaining = {"a", "b", "c", "d", "e"};
  std::vector<std::string> want;
  while (!remaining.empty()) {
    const auto at = static_cast<std::size_t>(twin.uniform() * remaining.size());
    want.push_back(remaining[at]);
    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(at));
  }
  std::vector<std::string> list = {"a", "b", "c", "d", "e"};
  EXPECT_EQ(g.rndOrder(list), want);
  EXPECT_TRUE(list.empty());
}

TEST_F(GreeterTest, RndOrderRangeGivesDistinctDigitsAndEmptiesInput) {
  for (int run = 0; run < 200; ++run) {
    std::vector<int> digits = Greeter::range(1, 10);
    const std::vector<int> four = g.rndOrderRange(digits, 4);
    ASSERT_EQ(four.size(), 4u);
    // The input is emptied even though only four of its nine digits are returned, so a caller that
    // needs the rest must keep a copy.
    EXPECT_TRUE(digits.empty());
    const std::set<int> distinct(four.begin(), four.end());
    ASSERT_EQ(distinct.size(), 4u);
    for (int d : four) ASSERT_TRUE(d >= 1 && d <= 9) << d;
  }
  std::vector<int> two = {1, 2};
  EXPECT_EQ(g.rndOrderRange(two, 5).size(), 2u) << "n above the size takes them all";
}

TEST_F(GreeterTest, RndOrderRangeSortSortsNumbersByValueAndMixedAsText) {
  std::vector<int> ints = {100, 9, 10, 55};
  // By value 9 comes first; compared as text, 100 would come before 55 and 9.
  EXPECT_EQ(g.rndOrderRangeSort(ints, 4), (std::vector<int>{9, 10, 55, 100}));

  ValueList numbers = {100, 9, 10.5};
  EXPECT_EQ(g.rndOrderRangeSort(numbers, 3), (ValueList{9, 10.5, 100}));

  // One string in the list is enough to switch the sort to text, where "10" < "100" < "9". The
  // entries keep their own types in the result.
  ValueList mixed = {100, "9", 10};
  EXPECT_EQ(g.rndOrderRangeSort(mixed, 3), (ValueList{10, 100, "9"}));
  EXPECT_TRUE(mixed.empty());
}

TEST_F(GreeterTest, RndSelectOfEmptyIsNothingAndRndArrayOfEmptyIsEmptyEntries) {
  const std::vector<int> none;
  EXPECT_FALSE(g.rndSelect(none).has_value());
  // An empty pool still gives the requested length, with each entry holding no value, so callers
  // must check an entry before reading it.
  const auto three = g.rndArray(none, 3);
  ASSERT_EQ(three.size(), 3u);
  for (const auto& e : three) EXPECT_FALSE(e.has_value());

  const ValueList words = {"甲", "乙"};
  for (int i = 0; i < 50; ++i) {
    const auto pick = g.rndSelect(words);
    ASSERT_TRUE(pick.has_value());
    ASSERT_TRUE(*pick == "甲" || *pick == "乙");
  }
}

TEST_F(GreeterTest, RndDiffArrayNeverReturnsTheTarget) {
  const std::vector<int> pool = Greeter::range(1, 13);
  // Only a match in all four places is refused. A draw may still share single entries with the
  // target, and values may repeat within it.
  const std::vector<int> target = {3, 3, 7, 12};
  for (int run = 0; run < 3000; ++run) {
    const auto draw = g.rndDiffArray(pool, target);
    ASSERT_EQ(draw.size(), target.size());
    bool same = true;
    for (std::size_t i = 0; i < draw.size(); ++i) {
      ASSERT_TRUE(draw[i].has_value());
      ASSERT_TRUE(*draw[i] >= 1 && *draw[i] <= 12);
      same = same && *draw[i] == target[i];
    }
    ASSERT_FALSE(same) << "run " << run;
  }
}

// With a one-element pool the draw often equals the target; the retry must
// still stop, and must not spin when no different draw exists.
TEST_F(GreeterTest, RndDiffArrayRetriesButNeverSpinsForever) {
  // A first draw of 5 equals the target, so 6 is the only result that differs.
  const auto forced = g.rndDiffArray(std::vector<int>{5, 6}, std::vector<int>{5});
  ASSERT_EQ(forced.size(), 1u);
  EXPECT_EQ(forced[0], 6);

  // The pool allows only {7, 7}, which is the target itself. The equal draw is handed back here,
  // so a caller cannot count on a difference with such a pool.
  const auto stuck = g.rndDiffArray(std::vector<int>{7}, std::vector<int>{7, 7});
  EXPECT_EQ(stuck, (std::vector<std::optional<int>>{7, 7}));
  EXPECT_TRUE(g.rndDiffArray(std::vector<int>{1, 2}, std::vector<int>{}).empty());
}

TEST(GreeterDiffers, ComparesUpToTheFirstListsLength) {
  using Opt = std::vector<std::optional<int>>;
  // The first list sets how many places are compared, so the extra 3 in the second case is
  // ignored. A place that the second list lacks counts as a difference, as does an entry without a
  // value. An empty first list has nothing to compare and does not differ.
  EXPECT_FALSE(Greeter::differs(Opt{1, 2}, std::vector<int>{1, 2}));
  EXPECT_FALSE(Greeter::differs(Opt{1, 2}, std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(Greeter::differs(Opt{1, 2}, std::vector<int>{1}));
  EXPECT_TRUE(Greeter::differs(Opt{1, std::nullopt}, std::vector<int>{1, 2}));
  EXPECT_FALSE(Greeter::differs(Opt{}, std::vector<int>{4}));
}

TEST_F(GreeterTest, RndToStrPadsToTheWidthOfTheBound) {
  std::set<std::string> seen;
  for (int i = 0; i < 5000; ++i) {
    // The width comes from the digits of the bound, not of the largest value: 100 has three
    // digits, so the results run from "000" to "099".
    const std::string s = g.rndToStr(100);
    ASSERT_EQ(s.size(), 3u) << s;
    ASSERT_TRUE(s >= "000" && s <= "099") << s;
    seen.insert(s);
  }
  EXPECT_EQ(seen.size(), 100u);

  for (int i = 0; i < 500; ++i) {
    const std::string s = g.rndToStrRange(5, 1000);
    ASSERT_EQ(s.size(), 4u) << s;
    // std::stoi reads base ten by default, so leading zeros do not change the value: "0005" is 5.
    const int v = std::stoi(s);
    ASSERT_TRUE(v >= 5 && v < 1000) << s;
  }
  EXPECT_EQ(g.rndToStr(1), "0");
}

TEST(GreeterSeed, SameSeedSameDraws) {
  Random a{7}, b{7};
  Greeter ga{a}, gb{b};
  for (int i = 0; i < 100; ++i) ASSERT_EQ(ga.random(1000), gb.random(1000));
  // Both sources have made the same number of draws by now, so the next ones must agree. The
  // argument 42 has no effect on the result.
  EXPECT_DOUBLE_EQ(ga.uniformDistribution(), gb.randomReal(42));
}

}  // namespace
}  // namespace qm
