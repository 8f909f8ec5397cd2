/*
 * Plays blackjack for a stake paid from the balance in item 108, against a dealer that can be
 * steered. gameStart takes the stake, picks a strategy and prepares both hands; openingStep lays
 * them out card by card, the player's buttons lead to playerAddCard or aiTurnHandler, and
 * finishHandler pays out. Delayed steps run through the single handler_ set by then, and the
 * player may act only while it is empty. inGame_ means a stake is on the table: it guards the
 * refund in callOff and the payout in finishHandler, so a stake is settled once.
 */
#include "miti/_26_Poker.h"

#include <algorithm>
#include <cmath>

#include "item/Item.h"
#include "miti/BlackjackRules.h"
#include "runtime/Timer.h"
#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

using blackjack::calc;

namespace {
// One past the thirteen ranks, since setCard uses a card's rank 1 to 13 directly as its frame.
constexpr int kBackFrame = 14;
constexpr int kCardClips = 6;
constexpr int kBalanceItem = 108;
}  // namespace

_26_Poker::_26_Poker(Ctx& ctx)
    : Miti(ctx, 26), greeter_(ctx.rng), deck_(greeter_, 6, 60), debug_(ctx.main.debug_mode) {
  name = "21点";
  re = 0;
  timer_ = ctx.stage.createTimer(kTickMs, 0);
  timer_->onTick([this](Timer&) {
    if (!handler_) return;
    // A step of a game whose table is no longer in view cannot be shown.
    if (!table()) return callOff();
    // Copied first because the step may call then and replace handler_ while it is still running.
    auto step = handler_;
    step();
  });
}

_26_Poker::~_26_Poker() {
  if (timer_) {
    timer_->stop();
    timer_->clearTicks();
  }
}

// The step repeats on every tick until another call replaces it, which is how openingStep and
// aiCardsPresenter walk through the cards. Passing nullptr leaves no step pending.
void _26_Poker::then(std::function<void()> step) {
  handler_ = std::move(step);
  timer_->reset();
  if (handler_) timer_->start();
}

int _26_Poker::getScore() const {
  if (!ctx_.play || ctx_.play->items().size() <= size_t(kBalanceItem)) return 0;
  const auto& v = ctx_.play->items()[kBalanceItem]->re;
  return v.is_number() ? int(std::floor(v.get<double>())) : 0;
}

// A change that would take the balance below DOWNLIMIT is dropped whole, so gameStart tests for
// that before it takes the stake.
void _26_Poker::modifyScore(int delta) {
  const int now = getScore() + delta;
  if (now < DOWNLIMIT || !ctx_.play || ctx_.play->items().size() <= size_t(kBalanceItem)) return;
  ctx_.play->items()[kBalanceItem]->re = now;
  setText("t_money", "￥" + std::to_string(now));
}

// ---------------------------------------------------------------- drawing

void _26_Poker::show(const char* child, bool on) {
  if (Clip* m = table())
    if (DisplayObject* o = m->child(child)) o->visible = on;
}

void _26_Poker::setText(const char* child, const std::string& text) {
  if (Clip* m = table())
    if (TextField* t = m->text(child)) t->setText(text);
}

void _26_Poker::setCard(const std::string& clip, int frame) {
  Clip* m = table();
  Clip* c = m ? m->clip(clip) : nullptr;
  if (!c) return;
  c->visible = true;
  c->gotoAndStop(frame);
}

void _26_Poker::resetDisplay() {
  Clip* m = table();
  if (!m) return;
  setText("t_money", "￥" + std::to_string(getScore()));
  show("b_newGame", true);
  for (const char* b : {"b_add", "b_end", "t_moneyNotEnough", "t_WWCD", "t_aiStrategy"}) show(b, false);
  for (const char* t : {"t_pl_num", "t_mc_num", "t_pl_win", "t_mc_win", "t_nextCard", "t_aiStrategy"}) setText(t, "");
  for (int i = 1; i <= kCardClips; ++i)
    for (const char* side : {"p", "m"})
      if (Clip* c = m->clip(side + std::to_string(i))) {
        c->visible = false;
        c->gotoAndStop(kBackFrame);
      }
}

void _26_Poker::playerText() { setText("t_pl_num", "玩家：" + std::to_string(calc(playerCards_, playerRevealed_)) + "点"); }

// While the first card is face down its share is taken out of the total and shown as a question
// mark, so the text does not give it away.
void _26_Poker::dealerText() {
  int n = calc(aiCards_, aiRevealed_);
  if (aiHiddenCard_ && aiRevealed_ > 0) n -= blackjack::hiddenShare(aiCards_[0]);
  setText("t_mc_num", "电脑：" + std::to_string(n) + (aiHiddenCard_ ? " + ?" : "") + "点");
}

void _26_Poker::afterCards() {
  show("b_end", true);
  show("b_add", playerRevealed_ < 5);
  if (debug_) setText("t_nextCard", blackjack::cardToString(deck_.peek()));
}

void _26_Poker::redrawHand() {
  show("b_newGame", false);
  for (int i = 0; i < playerRevealed_ && i < kCardClips; ++i) setCard("p" + std::to_string(i + 1), playerCards_[size_t(i)]);
  for (int i = 0; i < aiRevealed_ && i < kCardClips; ++i)
    setCard("m" + std::to_string(i + 1), i == 0 && aiHiddenCard_ ? kBackFrame : aiCards_[size_t(i)]);
  if (playerRevealed_ > 0) playerText();
  if (aiRevealed_ > 0) dealerText();
  if (gameState_ == PLAYER_TURN && !handler_) afterCards();
}

void _26_Poker::showMiti() {
  if (!table()) {
    // Only leaving the table calls the hand off: the big map's preview of
    // another room draws elsewhere while the player still sits here.
    if (inGame_ && !ctx_.room.preview) callOff();
    return;
  }
  resetDisplay();
  // A redraw while a stake is on the table keeps the hand (and the way to go on) in view.
  if (inGame_) redrawHand();
}

void _26_Poker::undoneForSnapshot(nlohmann::json& itemRe) const {
  // Stores the balance as if the hand had been called off, stake included, without disturbing the
  // running game.
  if (inGame_ && itemRe.is_array() && itemRe.size() > size_t(kBalanceItem)) itemRe[kBalanceItem] = getScore() + bet;
}

void _26_Poker::callOff() {
  then(nullptr);
  if (!inGame_) return;
  inGame_ = false;
  gameState_ = INIT;
  modifyScore(bet);
  // Cards drafted ahead but not yet shown go back to the shoe; a three-card BURST hand has one
  // until the first hit.
  if (playerCards_.size() > size_t(playerRevealed_))
    deck_.pushCards({playerCards_.begin() + playerRevealed_, playerCards_.end()});
  playerCards_.clear();
  aiCards_.clear();
  playerRevealed_ = aiRevealed_ = 0;
}

// ---------------------------------------------------------------- presses

void _26_Poker::solve(double x, double y) {
  Clip* m = table();
  if (!m || !m->visible || zt != 0 || !m->hitTestPoint(x, y, true)) return;
  auto pressed = [&](const char* b) {
    DisplayObject* o = m->child(b);
    return o && o->visible && o->hitTestPoint(x, y, true);
  };
  // gameStart leaves a step pending, so the same click cannot also count as a hit or stand below.
  if (pressed("b_newGame")) gameStart();
  // Hitting and standing belong to a hand with its stake on the table, in
  // the player's turn: a button left in view by mistake must not pay out.
  const bool playersTurn = inGame_ && gameState_ == PLAYER_TURN && !handler_;
  if (playersTurn && pressed("b_add")) playerAddCard();
  else if (playersTurn && pressed("b_end")) aiTurnHandler();
  else if (!inGame_ && (pressed("b_add") || pressed("b_end"))) resetDisplay();  // back to 开局
}

// ---------------------------------------------------------------- a game

void _26_Poker::newStrategy() {
  // re is the mode: 0 deals fairly, 1 forces AI_WIN for one hand and moves on to 2, and 2 draws a
  // strategy at random.
  const int mode = re.is_number() ? re.get<int>() : 0;
  if (mode == 1) {
    aiStrategy_ = AI_WIN;
    re = 2;
  } else if (mode == 2) {
    const double r = greeter_.randomReal();
    // The stake is already off the balance, so adding 2 * bet gives what a win would leave. If
    // that reaches UPLIMIT, draws below 0.25 become BURST as well, raising its share from 25 to 50
    // percent.
    if (r < 0.25 && getScore() + 2 * bet < UPLIMIT) aiStrategy_ = NORMAL;
    else if (r < 0.5) aiStrategy_ = BURST;
    else if (r < 0.9) aiStrategy_ = AI_WIN;
    else if (r < 0.95) aiStrategy_ = AI_BJ;
    else aiStrategy_ = TIE;
  } else {
    aiStrategy_ = NORMAL;
  }
  if (debug_ && mode > 0) {
    show("t_aiStrategy", true);
    setText("t_aiStrategy", STRATEGY[aiStrategy_]);
  }
}

void _26_Poker::gameStart() {
  if (getScore() - bet < DOWNLIMIT) {
    show("t_moneyNotEnough", true);
    return;
  }
  resetDisplay();
  modifyScore(-bet);
  inGame_ = true;
  show("b_newGame", false);
  // Has to follow the stake's deduction, which its balance test counts on, and precede initCards,
  // which deals by the strategy.
  newStrategy();
  deck_.initGame();
  playerCards_.clear();
  aiCards_.clear();
  playerRevealed_ = aiRevealed_ = 0;
  aiHiddenCard_ = true;
  initCards();
  openStep_ = 0;
  then([this] { openingStep(); });
}

void _26_Poker::initCards() {
  using namespace blackjack;
  auto counts = deck_.fetchRemainCardsCount();
  if (aiStrategy_ == BURST) {
    Hand two = playerTwoCardOffer(greeter_, counts), three = playerThreeCardOffer(greeter_, counts);
    if (two.empty() && three.empty()) {
      deck_.buildDeck();
      counts = deck_.fetchRemainCardsCount();
      two = playerTwoCardOffer(greeter_, counts);
      three = playerThreeCardOffer(greeter_, counts);
    }
    Hand offer = !two.empty() && !three.empty() ? (greeter_.randomReal() < 0.6 ? two : three) : two.empty() ? three : two;
    deck_.acceptOffers(offer);
    playerCards_ = offer;
  } else if (aiStrategy_ == AI_WIN || aiStrategy_ == TIE) {
    const int first = deck_.dealCard();
    // Keeps the opening from being 21: an ace gets no ten-valued card, a ten gets no ace, and a
    // first card of 2 to 9 reaches at most 20.
    int second = first == 1 ? deck_.fetchRangedCard(1, 9) : first >= 10 ? deck_.fetchRangedCard(2, 13) : deck_.dealCard();
    if (second == -1) {  // an exhausted rank range: a fresh shoe always has one
      deck_.buildDeck();
      second = first == 1 ? deck_.fetchRangedCard(1, 9) : deck_.fetchRangedCard(2, 13);
    }
    playerCards_ = {first, second};
  } else if (aiStrategy_ == AI_BJ) {
    bool ace = counts[1] > 0, ten = false;
    for (int r = 10; r <= 13; ++r) ten = ten || counts[size_t(r)] > 0;
    if (!ace || !ten) deck_.buildDeck();
    const int a = deck_.fetchSpecificCard(1);
    const int t = deck_.fetchRangedCard(10, 13);
    aiCards_ = greeter_.randomReal() < 0.5 ? std::vector<int>{a, t} : std::vector<int>{t, a};
  }
  while (playerCards_.size() < 2) playerCards_.push_back(deck_.dealCard());
  // The 0 marks a hidden card not chosen yet. arrangeDealer or the opening 21 fills it, so the
  // dealer's hand can be built after the player's is known.
  if (aiCards_.empty()) aiCards_ = {0, deck_.dealCard()};
}

void _26_Poker::openingStep() {
  if (openStep_ < 4) ctx_.sounds.f_sound("扑克");
  switch (openStep_++) {
    case 0:
      setCard("m1", kBackFrame);
      aiRevealed_ = 1;
      dealerText();
      return;
    case 1:
      setCard("m2", aiCards_[1]);
      aiRevealed_ = 2;
      dealerText();
      return;
    case 2:
    case 3:
      setCard("p" + std::to_string(playerRevealed_ + 1), playerCards_[size_t(playerRevealed_)]);
      ++playerRevealed_;
      playerText();
      return;
    default:
      break;
  }
  // The check after the four cards (no card, so no sound of its own).
  if (calc(playerCards_, 2) == 21) {
    gameState_ = RESULT;
    // Only AI_BJ has a real hidden card by now; otherwise it is dealt here, before the reveal
    // draws it.
    if (aiCards_[0] == 0) aiCards_[0] = deck_.dealCard();
    revealDealerHiddenCard();
    // Settling waits one tick so that the revealed card is seen first.
    then([this] { finishHandler(calc(aiCards_) == 21 ? End::Push : End::Win, true); });
    return;
  }
  then(nullptr);
  gameState_ = PLAYER_TURN;
  afterCards();
}

void _26_Poker::playerAddCard() {
  show("b_add", false);
  show("b_end", false);
  // A BURST hand drafted with three cards already holds the next one, so nothing is drawn for it.
  if (playerCards_.size() <= size_t(playerRevealed_)) {
    const int p = calc(playerCards_, playerRevealed_);
    int card = 0;
    if (aiStrategy_ == AI_WIN) {
      card = deck_.dealCard();
      // Puts back a card whose rank would add up to 21, such as a 6 on 15, up to 25 times; after
      // that the last draw stands.
      for (int retries = 0; p + card == 21 && retries < 25;) {
        deck_.pushCards({card});
        card = deck_.dealCard();
        ++retries;
        if (retries % 5 == 0) deck_.shuffle();
        if (retries % 10 == 0) deck_.buildDeck();
      }
    } else if (aiStrategy_ == BURST) {
      // Any card from 22 - p breaks the hand (the ten-valued ranks when p is small).
      const int low = std::clamp(22 - p, 1, 10);
      while ((card = deck_.fetchRangedCard(low, 13)) == -1) deck_.buildDeck();
    } else {
      card = deck_.dealCard();
    }
    playerCards_.push_back(card);
  }
  ++playerRevealed_;
  if (playerRevealed_ <= kCardClips) setCard("p" + std::to_string(playerRevealed_), playerCards_[size_t(playerRevealed_ - 1)]);
  ctx_.sounds.f_sound("扑克");
  playerText();
  then([this] { playerAfterCard(); });
}

void _26_Poker::playerAfterCard() {
  then(nullptr);
  if (calc(playerCards_, playerRevealed_) <= 21) afterCards();
  else finishHandler(End::Loss);
}

void _26_Poker::aiTurnHandler() {
  gameState_ = AI_TURN;
  show("b_add", false);
  show("b_end", false);
  // A drafted card the player never saw must leave the hand, or calc and settle would count it.
  if (playerCards_.size() > size_t(playerRevealed_)) {
    deck_.pushCards({playerCards_.begin() + playerRevealed_, playerCards_.end()});
    playerCards_.resize(size_t(playerRevealed_));
  }
  const int p = calc(playerCards_);
  const int u = calc(aiCards_, 2);
  // The dealer goes on drawing below 17, so there is no tying such a hand.
  if (aiStrategy_ == TIE && p < 17) aiStrategy_ = AI_WIN;
  if (aiStrategy_ != AI_BJ) arrangeDealer(p, u);
  revealDealerHiddenCard();
  then([this] { aiCardsPresenter(); });
}

void _26_Poker::arrangeDealer(int p, int u) {
  using namespace blackjack;
  auto fair = [&] {
    aiCards_.resize(2);
    aiCards_[0] = deck_.dealCard();
    while (calc(aiCards_) < 17) aiCards_.push_back(deck_.dealCard());
  };
  if (aiStrategy_ == NORMAL) return fair();
  // left and right bound what the dealer must add to the up card. With p 18 and u 7 they are 12
  // and 14, giving totals of 19 to 21, each above the player's.
  int left = std::max(17, p) - u + 1, right = 21 - u;
  if (aiStrategy_ == TIE) left = right = p - u;
  // Nothing can beat the player's 21 (or the range is otherwise empty): the dealer plays it straight.
  if (left > right) return fair();
  auto counts = deck_.fetchRemainCardsCount();
  // Tries to finish with the hidden card alone in 60 percent of the cases where left allows it: p
  // 18 and u 10 give left 9, so ranks 9 to 13 end on 19 or 20.
  if (left <= 10 && greeter_.randomReal() < 0.6) {
    std::vector<int> ranks = right >= 10 ? Greeter::range(std::max(left, 1), 14) : Greeter::range(std::max(left, 1), right);
    for (int r : greeter_.rndOrder(ranks))
      if (counts[size_t(r)] > 0) {
        aiCards_[0] = deck_.fetchSpecificCard(r);
        return;
      }
  }
  const int up = aiCards_[1];
  Hand two = dealerTwoCardOffer(greeter_, counts, left, right, up);
  Hand three = dealerThreeCardOffer(greeter_, counts, left, right, up);
  if (two.empty() && three.empty()) {
    deck_.buildDeck();
    counts = deck_.fetchRemainCardsCount();
    two = dealerTwoCardOffer(greeter_, counts, left, right, up);
    three = dealerThreeCardOffer(greeter_, counts, left, right, up);
  }
  if (two.empty() && three.empty()) return fair();
  Hand offer = !two.empty() && !three.empty() ? (greeter_.randomReal() < 0.7 ? two : three) : two.empty() ? three : two;
  deck_.acceptOffers(offer);
  // The up card is already on the table and must stay second, so the offer's first card becomes
  // the hidden one and the rest follow.
  aiCards_ = {offer[0], up};
  aiCards_.insert(aiCards_.end(), offer.begin() + 1, offer.end());
}

void _26_Poker::revealDealerHiddenCard() {
  setCard("m1", aiCards_[0]);
  aiHiddenCard_ = false;
  dealerText();
}

void _26_Poker::aiCardsPresenter() {
  // Two cards are out already, so a two-card hand finishes on the first tick; longer ones show one
  // card per tick before settling.
  if (aiRevealed_ >= int(aiCards_.size())) return aiFinishHandler();
  ++aiRevealed_;
  if (aiRevealed_ <= kCardClips) setCard("m" + std::to_string(aiRevealed_), aiCards_[size_t(aiRevealed_ - 1)]);
  ctx_.sounds.f_sound("扑克");
  dealerText();
}

void _26_Poker::aiFinishHandler() {
  switch (blackjack::settle(playerCards_, aiCards_)) {
    case blackjack::Outcome::Win: return finishHandler(End::Win);
    case blackjack::Outcome::Push: return finishHandler(End::Push);
    case blackjack::Outcome::Loss: return finishHandler(End::Loss);
  }
}

void _26_Poker::finishHandler(End how, bool blackjack) {
  then(nullptr);
  if (!inGame_) {  // no stake, nothing to settle: the table waits for 开局
    resetDisplay();
    return;
  }
  gameState_ = RESULT;
  inGame_ = false;
  int mode = re.is_number() ? re.get<int>() : 0;
  if (how == End::Win) {
    // The stake left the balance in gameStart, so a win returns it doubled and a push returns it
    // once: from 1000 with a stake of 100, the hand runs at 900 and ends at 1100, 1000 or 900.
    modifyScore(2 * bet);
    if (blackjack) show("t_WWCD", true);
    setText("t_pl_win", "您赢了");
    // Reaching ACTIVATE_LIMIT on a win turns the steered dealer on from the next hand; a loss that
    // leaves DEACTIVATE_LIMIT or less turns it off.
    if (mode == 0 && getScore() >= ACTIVATE_LIMIT) {
      re = 1;
      if (debug_) {
        show("t_aiStrategy", true);
        setText("t_aiStrategy", "AI ACTIVATED");
      }
    }
  } else if (how == End::Push) {
    modifyScore(bet);
    setText("t_pl_win", "平局");
  } else {
    setText("t_pl_win", "您输了");
    if (mode > 0 && getScore() <= DEACTIVATE_LIMIT) {
      re = 0;
      if (debug_) {
        show("t_aiStrategy", true);
        setText("t_aiStrategy", "DEACTIVATED");
      }
    }
  }
  show("b_newGame", true);
  setText("t_nextCard", "");
}

}  // namespace qm
