/*
 * Keeps a shoe of several decks as shuffled codes 0 to 51 and hands cards out as ranks 1 to 13.
 * The front of deck is the next card; the fetch methods swap a wanted rank there and then deal it
 * as usual. They return -1 when none is left, and the caller decides whether to rebuild.
 */
#include "miti/_26s_BlackjackDispatcher.h"

#include <cmath>
#include <utility>

namespace qm {

_26s_BlackjackDispatcher::_26s_BlackjackDispatcher(Greeter greeter, int decks, double percentage)
    : greeter_(greeter) {
  if (decks < 1) decks = 6;
  if (percentage < 0 || percentage > 100) percentage = 60;
  deckUplimit = decks;
  // Six decks at 60 percent give 187.2, rounded up to 188; initGame rebuilds a shoe holding fewer
  // cards.
  shuffleLength = int(std::ceil(decks * 52 * percentage / 100));
  buildDeck();
}

void _26s_BlackjackDispatcher::buildDeck() {
  std::vector<int> codes;
  codes.reserve(size_t(deckUplimit) * 52);
  for (int d = 0; d < deckUplimit; ++d)
    for (int c = 0; c < 52; ++c) codes.push_back(c);
  deck = greeter_.rndOrder(codes);
}

void _26s_BlackjackDispatcher::initGame() {
  if (int(deck.size()) < shuffleLength || deck.size() < 10) buildDeck();
}

void _26s_BlackjackDispatcher::shuffle() { deck = greeter_.rndOrder(deck); }

int _26s_BlackjackDispatcher::dealCard() {
  if (deck.empty()) buildDeck();
  const int code = deck.front();
  deck.erase(deck.begin());
  return toNotSuited(code);
}

int _26s_BlackjackDispatcher::peek() const { return deck.empty() ? 0 : toNotSuited(deck.front()); }

_26s_BlackjackDispatcher::Counts _26s_BlackjackDispatcher::fetchRemainCardsCount() const {
  Counts n{};
  for (int code : deck) ++n[size_t(toNotSuited(code))];
  return n;
}

int _26s_BlackjackDispatcher::fetchSpecificCard(int rank, bool keepOrder) {
  for (size_t i = 0; i < deck.size(); ++i) {
    if (toNotSuited(deck[i]) != rank) continue;
    std::swap(deck[i], deck[0]);
    const int got = dealCard();
    // Reshuffles because the swap moved a card; acceptOffers skips this and shuffles once at the
    // end.
    if (!keepOrder) shuffle();
    return got;
  }
  return -1;
}

int _26s_BlackjackDispatcher::fetchRangedCard(int low, int high) {
  if (low < 1 || low > high || high > 13) return -1;
  for (int rank : greeter_.generatePermutation(low, high + 1))
    if (int got = fetchSpecificCard(rank); got != -1) return got;
  return -1;
}

void _26s_BlackjackDispatcher::acceptOffers(const std::vector<int>& ranks) {
  for (int r : ranks) fetchSpecificCard(r, true);
  shuffle();
}

// Returned cards join the back under code rank - 1, so their suit is lost. The 0 placeholder and
// -1 are ignored.
void _26s_BlackjackDispatcher::pushCards(const std::vector<int>& ranks) {
  for (int r : ranks)
    if (r >= 1 && r <= 13) deck.push_back(r - 1);
}

}  // namespace qm
