// The card table's rules as plain functions on hands of ranks (1 ace .. 13
// king, 0 the dealer's undrawn hole card): points, blackjack, card names and
// the arranged hands the table's dealer draws its cards from.
#pragma once
#include <string>
#include <vector>

#include "miti/Greeter.h"
#include "miti/_26s_BlackjackDispatcher.h"

namespace qm::blackjack {

using Hand = std::vector<int>;
using Counts = _26s_BlackjackDispatcher::Counts;

// Points of the first n cards (all when n < 0): faces count 10, one ace 11
// when that stays at most 21; a hand of the undrawn hole card and an ace is 11.
int calc(const Hand& cards, int n = -1);
// Exactly two cards: an ace and a ten-valued card.
bool isBlackjack(const Hand& cards);
// "A", "2".."10", "J", "Q", "K"; empty for anything else.
std::string cardToString(int rank);
// What a card adds while the dealer's hole card is face down: ace 11, faces 10.
int hiddenShare(int rank);

// The ranks of `pair` can all be taken from `counts` (two alike need two).
bool available(const Counts& counts, const Hand& pair);

// The player's hands under the dealer's BURST: a hard 12..16 that any
// further card breaks. Empty when the shoe offers none.
Hand playerTwoCardOffer(Greeter& g, const Counts& counts);
// Three cards; the third is kept back and shown by the player's first hit.
Hand playerThreeCardOffer(Greeter& g, Counts counts);

// The dealer's arranged cards [hole card, further cards...] adding left..right
// to the up card `up`, each prefix below 17 so that the dealer's rule would
// draw the next card. Empty when the shoe offers none.
Hand dealerTwoCardOffer(Greeter& g, const Counts& counts, int left, int right, int up);
Hand dealerThreeCardOffer(Greeter& g, Counts counts, int left, int right, int up);

enum class Outcome { Win, Push, Loss };
// The settlement after the dealer's turn (the player has not broken the hand).
Outcome settle(const Hand& player, const Hand& dealer);

}  // namespace qm::blackjack
