// The card table's shoe: several 52-card decks of codes 0..51 (rank = code
// % 13 + 1), dealt from the front. Besides plain dealing it can hand out a
// chosen rank, which is how the table's dealer arranges its games.
#pragma once
#include <array>
#include <vector>

#include "miti/Greeter.h"

namespace qm {

class _26s_BlackjackDispatcher {
 public:
  // Rank counts indexed by rank 1..13 (index 0 unused).
  using Counts = std::array<int, 14>;

  // decks < 1 become 6; a percentage outside 0..100 becomes 60.
  _26s_BlackjackDispatcher(Greeter greeter, int decks = 6, double percentage = 60);

  void buildDeck();                 // a fresh shoe in random order
  void initGame();                  // a fresh shoe when too few cards are left for a game
  void shuffle();                   // the remaining cards in random order
  int dealCard();                   // the front card's rank (a fresh shoe first if it is empty)
  int peek() const;                 // the front card's rank, 0 for an empty shoe
  static int toNotSuited(int code) { return code % 13 + 1; }
  Counts fetchRemainCardsCount() const;
  // Deals the first card of `rank` (swapped to the front); -1 when none is left.
  int fetchSpecificCard(int rank, bool keepOrder = false);
  // One card of a rank in low..high, the ranks tried in random order; -1 when none.
  int fetchRangedCard(int low = 1, int high = 13);
  // Takes one card of each rank out of the shoe, then shuffles once.
  void acceptOffers(const std::vector<int>& ranks);
  // Puts cards back at the end of the shoe.
  void pushCards(const std::vector<int>& ranks);

  int deckUplimit;
  int shuffleLength;
  std::vector<int> deck;  // card codes, index 0 is the next card

 private:
  Greeter greeter_;
};

}  // namespace qm
