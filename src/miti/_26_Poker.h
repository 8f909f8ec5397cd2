// The card table (puzzle 26): blackjack against the house for the bank
// card's balance. A fair dealer while the player is poor; once a win has
// taken the balance to 15000 the dealer arranges most of its games. Every
// card and result is paced by a 500 ms timer; the buttons that could start
// another step stay hidden while it runs.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "miti/Greeter.h"
#include "miti/Miti.h"
#include "miti/_26s_BlackjackDispatcher.h"

namespace qm {

class Timer;

class _26_Poker : public Miti {
 public:
  enum State { INIT, PLAYER_TURN, AI_TURN, RESULT };
  enum Strategy { NORMAL, BURST, AI_WIN, AI_BJ, TIE };
  static constexpr const char* STATES[] = {"INIT", "PLAYER_TURN", "AI_TURN", "RESULT"};
  static constexpr const char* STRATEGY[] = {"NORMAL", "BURST", "AI_WIN", "AI_BJ", "TIE"};
  static constexpr int DOWNLIMIT = 0, UPLIMIT = 20000, ACTIVATE_LIMIT = 15000, DEACTIVATE_LIMIT = 6000;
  static constexpr int MINBET = 2000, EACH_RAISE = 2000;
  static constexpr double kTickMs = 500;

  explicit _26_Poker(Ctx& ctx);
  ~_26_Poker() override;

  void showMiti() override;
  void solve(double x, double y) override;
  // Saved mid-hand, the hand is void: the stake goes back on the bank card
  // (the snapshot has no fields for the cards, and a load, like leaving the
  // table, ends the hand).
  void undoneForSnapshot(nlohmann::json& itemRe) const override;

  // Read-outs (the dump, the tests).
  int gameState() const { return gameState_; }
  int aiStrategy() const { return aiStrategy_; }
  const std::vector<int>& playerCards() const { return playerCards_; }
  const std::vector<int>& aiCards() const { return aiCards_; }
  bool dealing() const { return bool(handler_); }  // a timer step waits
  _26s_BlackjackDispatcher& deck() { return deck_; }
  int getScore() const;  // the bank card's balance
  int bet = MINBET;

 private:
  Clip* table() const { return clipOf("m"); }
  void resetDisplay();
  void redrawHand();
  void show(const char* child, bool on);
  void setText(const char* child, const std::string& text);
  void setCard(const std::string& clip, int frame);
  void modifyScore(int delta);
  void playerText();
  void dealerText();
  void afterCards();  // the buttons of the player's turn

  void gameStart();
  void newStrategy();
  void initCards();
  void openingStep();
  void playerAddCard();
  void playerAfterCard();
  void aiTurnHandler();
  void arrangeDealer(int p, int u);
  void revealDealerHiddenCard();
  void aiCardsPresenter();
  void aiFinishHandler();
  enum class End { Win, Push, Loss };
  void finishHandler(End how, bool blackjack = false);
  void callOff();  // the player left the table mid-game: the stake goes back

  // The next timer step; nullptr stops the timer.
  void then(std::function<void()> step);

  Greeter greeter_;
  _26s_BlackjackDispatcher deck_;
  int gameState_ = INIT;
  int aiStrategy_ = NORMAL;
  std::vector<int> playerCards_, aiCards_;
  int playerRevealed_ = 0, aiRevealed_ = 0;
  bool aiHiddenCard_ = true;
  bool inGame_ = false;  // a stake is on the table
  int openStep_ = 0;
  std::shared_ptr<Timer> timer_;
  std::function<void()> handler_;
  bool debug_ = false;
};

}  // namespace qm
