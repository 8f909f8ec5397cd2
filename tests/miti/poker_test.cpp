// The card table of room 46 view 8, played by releases on its buttons: hands
// dealt from a shoe whose front is set by the test, the timer's steps, the
// payouts on the bank card and the dealer's modes.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <set>

#include "miti/BlackjackRules.h"
#include "miti/_26_Poker.h"
#include "render/Renderer.h"
#include "sl/SL_data.h"
#include "tests/miti/MitiPlay.h"
#include "world/Map.h"

namespace qm::test {
namespace {

struct PokerPlay : MitiPlay {
  PokerPlay() { standAt(46, 8); }
  _26_Poker& table() { return static_cast<_26_Poker&>(miti(26)); }
  Clip* m26() { return layerClip("m26"); }
  int balance() { return item(108).re.get<int>(); }
  void showMiti26() { table().showMiti(); }
  bool shown(const char* child) { return m26()->child(child)->visible; }
  std::string text(const char* child) { return m26()->text(child)->text(); }
  // The shoe's next cards by rank, then plenty of twos (a full shoe, so no rebuild).
  void stack(std::vector<int> ranks) {
    auto& deck = table().deck().deck;
    deck.clear();
    for (int r : ranks) deck.push_back(r - 1);
    while (deck.size() < 312) deck.push_back(1);
  }
  void press(const char* button) {
    ASSERT_TRUE(shown(button)) << button << " is hidden";
    clickKey(26, button);
  }
  // Frames for n steps of the table's timer (15 frames each at 30 per second).
  void ticks(int n) {
    for (int i = 0; i < 15 * n; ++i) host.frame();
  }
  // A new game up to the player's turn (or its end on a blackjack).
  void deal() {
    press("b_newGame");
    ticks(5);
  }
};

// With the fair dealer: the shoe's order is player, player, up card, the
// player's hits, then the hole card and the dealer's draws.
struct Hand {
  const char* what;
  std::vector<int> shoe;
  std::vector<const char*> moves;
  int balance;
  const char* result;
  const char* dealer;
};

TEST(Poker, FairHandsPayAsTheRulesGive) {
  const Hand hands[] = {
      {"player wins 19 to 17", {10, 9, 7, 10}, {"b_end"}, 11000, "您赢了", "电脑：17点"},
      {"player breaks on a hit", {10, 6, 5, 13}, {"b_add"}, 7000, "您输了", "电脑：5 + ?点"},
      {"dealer breaks", {10, 8, 6, 10, 9}, {"b_end"}, 11000, "您赢了", "电脑：25点"},
      {"push", {10, 7, 10, 7}, {"b_end"}, 9000, "平局", "电脑：17点"},
      {"dealer stands on soft 17", {10, 8, 6, 1, 9}, {"b_end"}, 11000, "您赢了", "电脑：17点"},
      {"dealer draws below 17 however long", {2, 3, 2, 2, 2, 2, 2, 2, 2, 2}, {"b_add", "b_end"}, 7000, "您输了",
       "电脑：18点"},
      {"dealer wins 20 to 19", {10, 9, 10, 10}, {"b_end"}, 7000, "您输了", "电脑：20点"},
  };
  for (const Hand& h : hands) {
    SCOPED_TRACE(h.what);
    PokerPlay p;
    p.stack(h.shoe);
    p.deal();
    ASSERT_EQ(p.table().gameState(), _26_Poker::PLAYER_TURN);
    for (const char* m : h.moves) {
      p.press(m);
      p.ticks(12);
    }
    EXPECT_EQ(p.table().gameState(), _26_Poker::RESULT);
    EXPECT_EQ(p.balance(), h.balance);
    EXPECT_EQ(p.text("t_money"), "￥" + std::to_string(h.balance));
    EXPECT_EQ(p.text("t_pl_win"), h.result);
    EXPECT_EQ(p.text("t_mc_num"), h.dealer);
    EXPECT_TRUE(p.shown("b_newGame"));
    EXPECT_FALSE(p.shown("b_add"));
    EXPECT_FALSE(p.shown("t_WWCD"));
  }
}

TEST(Poker, TheDealIsPacedAndHidesTheButtons) {
  PokerPlay p;
  p.stack({10, 9, 7, 10});
  p.press("b_newGame");
  EXPECT_EQ(p.balance(), 7000);  // the stake is taken at once
  EXPECT_EQ(p.text("t_money"), "￥7000");
  const char* cards[] = {"m1", "m2", "p1", "p2"};
  for (int t = 0; t < 4; ++t) {
    for (const char* b : {"b_newGame", "b_add", "b_end"}) EXPECT_FALSE(p.shown(b)) << b << " at tick " << t;
    // a release where the buttons stand does nothing while the timer deals
    p.pressRelease(MitiPlay::centre(p.m26()->child("b_end")));
    EXPECT_EQ(p.table().gameState(), _26_Poker::INIT);
    p.ticks(1);
    EXPECT_TRUE(p.m26()->child(cards[t])->visible);
  }
  EXPECT_EQ(p.m26()->clip("m1")->currentFrame(), 14);  // the hole card face down
  EXPECT_EQ(p.m26()->clip("m2")->currentFrame(), 7);
  EXPECT_EQ(p.m26()->clip("p1")->currentFrame(), 10);
  EXPECT_EQ(p.text("t_mc_num"), "电脑：7 + ?点");
  EXPECT_EQ(p.text("t_pl_num"), "玩家：19点");
  EXPECT_FALSE(p.shown("b_add"));  // the check comes one tick after the last card
  p.ticks(1);
  EXPECT_TRUE(p.shown("b_add"));
  EXPECT_TRUE(p.shown("b_end"));
  EXPECT_EQ(p.table().gameState(), _26_Poker::PLAYER_TURN);
  // four "扑克" for four cards
  int cardsSounded = 0;
  for (auto& r : p.host.recorder->requests) cardsSounded += r.asset == "S_poker";
  EXPECT_EQ(cardsSounded, 4);
}

TEST(Poker, APlayerBlackjackPaysLikeAWinAndShowsItsLabel) {
  PokerPlay p;
  p.stack({1, 13, 9, 5});
  p.deal();
  EXPECT_EQ(p.table().gameState(), _26_Poker::RESULT);
  EXPECT_EQ(p.m26()->clip("m1")->currentFrame(), 5);  // turned over
  p.ticks(1);
  EXPECT_EQ(p.balance(), 11000);
  EXPECT_TRUE(p.shown("t_WWCD"));
  EXPECT_EQ(p.text("t_pl_win"), "您赢了");
  EXPECT_TRUE(p.shown("b_newGame"));
}

TEST(Poker, BlackjackAgainstADealerTwentyOneIsAPush) {
  PokerPlay p;
  p.stack({1, 12, 1, 10});
  p.deal();
  p.ticks(1);
  EXPECT_EQ(p.balance(), 9000);
  EXPECT_EQ(p.text("t_pl_win"), "平局");
  EXPECT_FALSE(p.shown("t_WWCD"));
}

TEST(Poker, FiveCardsLeaveOnlyStanding) {
  PokerPlay p;
  p.stack({2, 2, 10, 2, 2, 3});
  p.deal();
  for (int i = 0; i < 3; ++i) {
    p.press("b_add");
    p.ticks(1);
  }
  EXPECT_EQ(p.text("t_pl_num"), "玩家：11点");
  EXPECT_TRUE(p.shown("b_end"));
  EXPECT_FALSE(p.shown("b_add"));
}

TEST(Poker, AStakeTheBalanceCannotCoverIsRefused) {
  {
    PokerPlay p;
    p.item(108).re = 1999;
    p.showMiti26();
    p.press("b_newGame");
    EXPECT_TRUE(p.shown("t_moneyNotEnough"));
    EXPECT_EQ(p.balance(), 1999);
    EXPECT_TRUE(p.shown("b_newGame"));
    p.ticks(6);
    EXPECT_FALSE(p.m26()->child("m1")->visible);
  }
  {
    PokerPlay p;
    p.item(108).re = 2000;
    p.showMiti26();
    p.stack({10, 9, 7, 10});
    p.press("b_newGame");
    EXPECT_FALSE(p.shown("t_moneyNotEnough"));
    EXPECT_EQ(p.balance(), 0);
    EXPECT_EQ(p.text("t_money"), "￥0");
  }
}

TEST(Poker, AWinReachingFifteenThousandWakesTheDealer) {
  PokerPlay p;
  p.item(108).re = 13000;
  p.stack({10, 9, 7, 10});
  p.deal();
  p.press("b_end");
  p.ticks(3);
  EXPECT_EQ(p.balance(), 15000);
  EXPECT_EQ(p.table().re, 1);
  // the next game is arranged for the dealer, and the player never opens with a blackjack
  p.stack({1, 13, 1, 10, 10, 10});
  p.deal();
  EXPECT_EQ(p.table().re, 2);
  EXPECT_EQ(p.table().aiStrategy(), _26_Poker::AI_WIN);
  EXPECT_FALSE(blackjack::isBlackjack(p.table().playerCards()));
  EXPECT_EQ(p.table().gameState(), _26_Poker::PLAYER_TURN);
  // standing loses to a dealer above the player and 17, at most 21
  const int mine = blackjack::calc(p.table().playerCards());
  p.press("b_end");
  p.ticks(8);
  const int dealer = blackjack::calc(p.table().aiCards());
  EXPECT_GT(dealer, std::max(17, mine));
  EXPECT_LE(dealer, 21);
  EXPECT_EQ(p.text("t_pl_win"), "您输了");
  EXPECT_EQ(p.balance(), 13000);
}

TEST(Poker, ALossDownToSixThousandCalmsTheDealer) {
  for (int start : {8000, 8001}) {
    SCOPED_TRACE(start);
    PokerPlay p;
    p.item(108).re = start;
    p.table().re = 1;  // the next game is arranged for the dealer
    p.showMiti26();
    p.deal();
    EXPECT_EQ(p.table().re, 2);
    for (int guard = 0; guard < 8 && p.table().gameState() == _26_Poker::PLAYER_TURN; ++guard) {
      p.press(p.shown("b_add") && blackjack::calc(p.table().playerCards()) < 17 ? "b_add" : "b_end");
      p.ticks(10);
    }
    ASSERT_EQ(p.text("t_pl_win"), "您输了");
    EXPECT_EQ(p.balance(), start - 2000);
    EXPECT_EQ(p.table().re, start - 2000 <= 6000 ? 0 : 2);
  }
}

TEST(Poker, LeavingTheTableMidGameGivesTheStakeBack) {
  PokerPlay p;
  p.stack({10, 9, 7, 10});
  p.press("b_newGame");
  p.ticks(2);
  EXPECT_EQ(p.balance(), 7000);
  p.standAt(46, 1);
  EXPECT_EQ(p.balance(), 9000);
  p.ticks(5);
  p.standAt(46, 8);
  EXPECT_TRUE(p.shown("b_newGame"));
  EXPECT_FALSE(p.m26()->child("m1")->visible);
  EXPECT_EQ(p.table().gameState(), _26_Poker::INIT);
}

// The big map's preview of another room draws that room's view into the
// map: the hand at the table stays as it was (stake out, cards and buttons
// in view) and plays on once the map is closed.
TEST(Poker, PreviewingAnotherRoomOnTheBigMapLeavesTheHandAlone) {
  PokerPlay p;
  p.stack({10, 9, 7, 10});
  p.deal();
  ASSERT_EQ(p.table().gameState(), _26_Poker::PLAYER_TURN);
  ASSERT_EQ(p.balance(), 7000);
  Map& map = p.ctx().play->map();
  map.f_map();
  ASSERT_TRUE(map.isOpen());
  // another room of this floor, visited
  Clip* floor = p.screen()->clip("map")->clip("mc");
  int other = 0;
  for (int r = 1; r <= 200 && !other; ++r)
    if (r != 46 && floor->clip("m" + std::to_string(r))) other = r;
  ASSERT_NE(other, 0);
  map.room[size_t(other)] = 1;
  map.mapShow();
  const Rect b = floor->clip("m" + std::to_string(other))->getBounds();
  p.pressRelease({b.x + b.w / 2, b.y + b.h / 2});
  ASSERT_EQ(p.screen()->clip("map")->clip("pic")->clip("mc")->currentFrame(), other) << "that room is previewed";
  EXPECT_EQ(p.balance(), 7000);
  EXPECT_EQ(p.table().gameState(), _26_Poker::PLAYER_TURN);
  EXPECT_EQ(p.table().playerCards().size(), 2u);
  p.click("map/back");
  ASSERT_FALSE(map.isOpen());
  EXPECT_TRUE(p.shown("b_end"));
  EXPECT_FALSE(p.shown("b_newGame"));
  EXPECT_EQ(p.text("t_pl_num"), "玩家：19点");
  if (const char* dir = std::getenv("QM_SHOT_DIR")) {
    SoftwareCanvas canvas(p.host.assetsDir);
    canvas.render(p.host.stage);
    canvas.savePng(std::string(dir) + "/poker_after_map_preview.png");
  }
  p.press("b_end");  // 19 against the dealer's 17
  p.ticks(12);
  EXPECT_EQ(p.balance(), 11000);
  EXPECT_EQ(p.text("t_pl_win"), "您赢了");
  EXPECT_TRUE(p.shown("b_newGame"));
}

// Standing or hitting without a hand in play (a button left in view, 开局
// hidden, as a called-off hand once left them) pays nothing and brings 开局
// back.
TEST(Poker, StandingWithoutAStakeNeverWins) {
  PokerPlay p;
  p.stack({10, 9, 7, 10});
  for (const char* button : {"b_end", "b_add"}) {
    SCOPED_TRACE(button);
    p.m26()->child("b_newGame")->visible = false;
    p.m26()->child(button)->visible = true;
    p.press(button);
    p.ticks(12);
    EXPECT_EQ(p.balance(), 9000);
    EXPECT_EQ(p.table().gameState(), _26_Poker::INIT);
    EXPECT_TRUE(p.shown("b_newGame"));
    p.m26()->child(button)->visible = false;
  }
  // after a hand that ended, its stand button is gone and pays nothing either
  p.deal();
  p.press("b_end");
  p.ticks(12);
  ASSERT_EQ(p.balance(), 11000);
  p.m26()->child("b_newGame")->visible = false;
  p.m26()->child("b_end")->visible = true;
  p.press("b_end");
  p.ticks(12);
  EXPECT_EQ(p.balance(), 11000);
  EXPECT_TRUE(p.shown("b_newGame"));
}

// A snapshot holds no hand half played: saved mid-hand, the play loads with
// the stake back on the bank card and the table ready for a new hand, as if
// the player had left the table; the hand itself plays on after the save.
TEST(Poker, ASaveInTheMiddleOfAHandLoadsWithTheStakeBack) {
  PokerPlay p;
  p.stack({10, 6, 7, 10});
  p.deal();
  ASSERT_EQ(p.balance(), 7000);
  Ctx& c = p.ctx();
  SL_data::save(c, c.sl.slot(3));
  EXPECT_EQ(p.balance(), 7000);  // the save takes nothing off the table
  EXPECT_TRUE(p.shown("b_end"));
  p.press("b_end");  // 16 against the dealer's 17: lost
  p.ticks(6);
  ASSERT_EQ(p.balance(), 7000);
  ASSERT_TRUE(SL_data::load(c, c.sl.slot(3)));
  EXPECT_EQ(p.balance(), 9000);
  p.standAt(46, 8);
  EXPECT_FALSE(p.table().dealing());
  EXPECT_TRUE(p.shown("b_newGame"));
  EXPECT_EQ(p.text("t_money"), "￥9000");
}

TEST(Poker, ARedrawInTheMiddleOfAHandKeepsIt) {
  PokerPlay p;
  p.stack({10, 6, 7, 10});
  p.deal();
  p.ctx().play->room().turn();
  EXPECT_TRUE(p.shown("b_add"));
  EXPECT_FALSE(p.shown("b_newGame"));
  EXPECT_EQ(p.m26()->clip("p2")->currentFrame(), 6);
  EXPECT_EQ(p.text("t_pl_num"), "玩家：16点");
}

// The awake dealer (mode 2) with 16000 or more after the stake: never a fair
// game, and each arranged game ends as arranged.
TEST(Poker, TheAwakeDealerArrangesEveryGameOfARichPlayer) {
  PokerPlay p;
  p.table().re = 2;
  std::set<int> seen;
  for (int game = 0; game < 24; ++game) {
    p.item(108).re = 18000;
    p.showMiti26();
    p.deal();
    const int s = p.table().aiStrategy();
    seen.insert(s);
    ASSERT_NE(s, _26_Poker::NORMAL) << game;
    if (p.table().gameState() == _26_Poker::RESULT) {  // a player blackjack against AI_BJ's
      EXPECT_EQ(s, _26_Poker::AI_BJ);
      p.ticks(2);
      EXPECT_EQ(p.text("t_pl_win"), "平局");
      continue;
    }
    const int mine = blackjack::calc(p.table().playerCards());
    if (s == _26_Poker::BURST) {
      EXPECT_GE(mine, 12);
      EXPECT_LE(mine, 16);
      p.press("b_add");
      p.ticks(2);
      if (p.table().gameState() == _26_Poker::PLAYER_TURN) {  // a three-card hand: its kept-back card came first
        EXPECT_EQ(p.table().playerCards().size(), 3u);
        p.press("b_add");
        p.ticks(2);
      }
      EXPECT_GT(blackjack::calc(p.table().playerCards()), 21) << game;
      EXPECT_EQ(p.text("t_pl_win"), "您输了");
      EXPECT_EQ(p.balance(), 16000);
      continue;
    }
    if (s == _26_Poker::AI_BJ) { EXPECT_TRUE(blackjack::isBlackjack(p.table().aiCards())); }
    p.press("b_end");
    p.ticks(8);
    const int dealer = blackjack::calc(p.table().aiCards());
    if (s == _26_Poker::TIE && mine >= 17) {
      EXPECT_EQ(dealer, mine);
      EXPECT_EQ(p.text("t_pl_win"), "平局");
    } else {
      EXPECT_EQ(p.text("t_pl_win"), "您输了") << game << " " << _26_Poker::STRATEGY[s];
      EXPECT_LE(dealer, 21);
    }
  }
  EXPECT_GE(seen.size(), 3u);  // BURST, AI_WIN and at least one other in 24 games
}

// What the player sees mid-hand: the two rows of cards, the hole card's back,
// the points and the buttons of the turn, drawn on the play screen.
TEST(Poker, MidHandTheCardsAndButtonsAreOnScreen) {
  PokerPlay p;
  SoftwareCanvas canvas(p.host.assetsDir);
  p.host.stage.setMeasurer(&canvas.renderer());
  p.stack({13, 7, 9});
  p.deal();
  canvas.render(p.host.stage);
  p.host.stage.setMeasurer(nullptr);
  if (const char* dir = std::getenv("QM_SHOT_DIR")) canvas.savePng(std::string(dir) + "/poker_mid_hand.png");
  SDL_Surface* s = canvas.surface();
  auto rgb = [&](DisplayObject* o, double fx, double fy) {
    Rect b = o->getBounds();
    const int x = int(b.x + b.w * fx), y = int(b.y + b.h * fy);
    const uint32_t px = static_cast<uint32_t*>(s->pixels)[size_t(y) * size_t(s->pitch / 4) + size_t(x)];
    uint8_t r, g, bl;
    SDL_GetRGB(px, s->format, &r, &g, &bl);
    return std::array<int, 3>{r, g, bl};
  };
  // a face card is pale paper near its lower left corner, the back dark red
  for (const char* card : {"p1", "p2", "m2"}) {
    auto c = rgb(p.m26()->child(card), 0.12, 0.9);
    EXPECT_GT(c[0] + c[1] + c[2], 3 * 200) << card;
  }
  auto back = rgb(p.m26()->child("m1"), 0.5, 0.2);
  EXPECT_GT(back[0], back[1] + 30);
  EXPECT_LT(back[0] + back[1] + back[2], 3 * 160);
  // the table's felt between the rows is green
  auto felt = rgb(p.m26(), 0.12, 0.55);
  EXPECT_GT(felt[1], felt[0] + 20);
  EXPECT_TRUE(p.shown("b_add") && p.shown("b_end"));
  EXPECT_EQ(p.text("t_pl_num"), "玩家：17点");
}

}  // namespace
}  // namespace qm::test
