// The card table's rules without a table: points, the shoe, and the hands
// the dealer arranges, checked over many draws of a seeded source.
#include <gtest/gtest.h>

#include <algorithm>

#include "miti/BlackjackRules.h"
#include "miti/_26s_BlackjackDispatcher.h"
#include "runtime/Random.h"

namespace qm {
namespace {

using namespace blackjack;

TEST(BlackjackRules, PointsCountOneAceHighWhenItFits) {
  // n is how many cards from the front are counted, and -1 counts the whole hand: {10, 6, 13} with
  // n 2 leaves out the king and gives 16. Rank 0 adds no points. One ace counts 11 only while the
  // total stays within 21, so {1, 1, 9} is 11 + 1 + 9 = 21, but {1, 6, 10} stays at 17 because 27
  // would be over.
  struct Case {
    Hand cards;
    int n;
    int points;
  } cases[] = {
      {{}, -1, 0},         {{1, 13}, -1, 21},   {{1, 1}, -1, 12},     {{1, 6}, -1, 17},  {{1, 6, 10}, -1, 17},
      {{12, 11}, -1, 20},  {{10, 9, 5}, -1, 24}, {{0, 1}, -1, 11},    {{0, 9}, -1, 9},   {{1, 1, 9}, -1, 21},
      {{10, 6, 13}, 2, 16}, {{1, 5, 5}, 2, 16},  {{2, 3, 4, 5, 6}, -1, 20},
  };
  for (const Case& c : cases) EXPECT_EQ(calc(c.cards, c.n), c.points) << ::testing::PrintToString(c.cards);
  EXPECT_TRUE(isBlackjack({1, 12}));
  EXPECT_TRUE(isBlackjack({10, 1}));
  EXPECT_FALSE(isBlackjack({1, 5, 5}));
  EXPECT_FALSE(isBlackjack({1, 9}));
  EXPECT_EQ(cardToString(1), "A");
  EXPECT_EQ(cardToString(10), "10");
  EXPECT_EQ(cardToString(12), "Q");
  EXPECT_EQ(cardToString(14), "");
}

TEST(BlackjackRules, SettlementOrder) {
  EXPECT_EQ(settle({10, 5, 6}, {1, 10}), Outcome::Loss);  // a dealer blackjack beats a three-card 21
  EXPECT_EQ(settle({10, 5, 6}, {10, 5, 6}), Outcome::Push);
  // The dealer's 25 is over 21, so the player's 18 wins although it is the lower total.
  EXPECT_EQ(settle({10, 8}, {10, 6, 9}), Outcome::Win);
  EXPECT_EQ(settle({10, 7}, {10, 8}), Outcome::Loss);
  EXPECT_EQ(settle({10, 9}, {10, 8}), Outcome::Win);
}

TEST(BlackjackShoe, SixDecksRebuiltBelowSixtyPercent) {
  Random rng(3);
  _26s_BlackjackDispatcher shoe{Greeter(rng)};
  // Six decks of 52 make 312 cards, and 60 percent of that is 187.2, which gives the limit of 188.
  // Each rank has four suits in six decks, hence 24.
  EXPECT_EQ(shoe.deck.size(), 312u);
  EXPECT_EQ(shoe.shuffleLength, 188);
  auto counts = shoe.fetchRemainCardsCount();
  for (int r = 1; r <= 13; ++r) EXPECT_EQ(counts[size_t(r)], 24) << r;
  while (shoe.deck.size() > 188) shoe.dealCard();
  // Exactly 188 cards are still enough, so the shoe is kept. One card fewer makes the next
  // initGame rebuild it to 312.
  shoe.initGame();
  EXPECT_EQ(shoe.deck.size(), 188u);
  shoe.dealCard();
  shoe.initGame();
  EXPECT_EQ(shoe.deck.size(), 312u);
  // The arguments 0 and 120 are not taken as they are: the shoe ends up with the same six decks
  // and limit of 188 as the default one.
  _26s_BlackjackDispatcher odd{Greeter(rng), 0, 120};
  EXPECT_EQ(odd.deckUplimit, 6);
  EXPECT_EQ(odd.shuffleLength, 188);
}

TEST(BlackjackShoe, ChosenRanksComeOutOfTheShoe) {
  Random rng(5);
  _26s_BlackjackDispatcher shoe{Greeter(rng)};
  // This takes all 24 sevens, so the next request for a seven reports -1. The range 6..8 below
  // includes both ends and can then only yield 6 or 8.
  for (int i = 0; i < 24; ++i) EXPECT_EQ(shoe.fetchSpecificCard(7), 7);
  EXPECT_EQ(shoe.fetchSpecificCard(7), -1);
  EXPECT_EQ(shoe.fetchRangedCard(7, 7), -1);
  EXPECT_EQ(shoe.fetchRangedCard(0, 5), -1);
  EXPECT_EQ(shoe.fetchRangedCard(9, 8), -1);
  const int r = shoe.fetchRangedCard(6, 8);
  EXPECT_TRUE(r == 6 || r == 8);
  shoe.acceptOffers({1, 1, 13});
  auto counts = shoe.fetchRemainCardsCount();
  EXPECT_EQ(counts[1], 22);
  EXPECT_EQ(counts[13], 23);
  shoe.pushCards({7});
  EXPECT_EQ(shoe.fetchRemainCardsCount()[7], 1);
  EXPECT_EQ(_26s_BlackjackDispatcher::toNotSuited(shoe.deck.back()), 7);
}

// Hard totals 12..16 for the player; the dealer's arranged additions land in
// the range and every prefix stays below 17, so the dealer's rule draws on.
TEST(BlackjackOffers, ArrangedHandsKeepTheirPromises) {
  Random rng(11);
  Greeter g(rng);
  _26s_BlackjackDispatcher shoe{g};
  const auto counts = shoe.fetchRemainCardsCount();
  for (int i = 0; i < 300; ++i) {
    Hand two = playerTwoCardOffer(g, counts);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_GE(calc(two), 12);
    EXPECT_LE(calc(two), 16);
    Hand three = playerThreeCardOffer(g, counts);
    if (!three.empty()) {
      ASSERT_EQ(three.size(), 3u);
      EXPECT_GE(calc(three), 12) << ::testing::PrintToString(three);
      EXPECT_LE(calc(three), 16) << ::testing::PrintToString(three);
      EXPECT_LE(calc({three[0], three[1]}), 16);
    }
    const int up = 2 + i % 12;  // ranks 2..13
    // The 0 adds nothing, so u is the up card's own points, 10 for the ranks 10 to 13.
    const int u = calc({0, up});
    const int p = 17 + i % 4;
    // The bounds make the dealer beat p without passing 21. With i = 4 the up card is 6 and p is
    // 17, so the additions must come to 12..15 and the dealer ends on 18..21.
    const int left = std::max(17, p) - u + 1, right = 21 - u;
    for (Hand offer : {dealerTwoCardOffer(g, counts, left, right, up), dealerThreeCardOffer(g, counts, left, right, up)}) {
      if (offer.empty()) continue;
      // The first offered card goes before the up card and the others follow in drawing order,
      // which the prefix check below relies on.
      Hand dealer{offer[0], up};
      dealer.insert(dealer.end(), offer.begin() + 1, offer.end());
      int added = 0;
      for (int r : offer) added += std::min(r, 10);
      EXPECT_GE(added, left);
      EXPECT_LE(added, right);
      EXPECT_GT(calc(dealer), p);
      EXPECT_LE(calc(dealer), 21);
      for (size_t k = 2; k < dealer.size(); ++k) EXPECT_LT(calc(dealer, int(k)), 17) << ::testing::PrintToString(dealer);
    }
  }
}

}  // namespace
}  // namespace qm
