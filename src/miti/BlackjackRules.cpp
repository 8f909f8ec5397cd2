/*
 * Hands are scored by calc(), and the offer functions search for arranged hands with a wanted
 * total. Each offer shuffles the totals, then the candidate pairs of each total, and returns the
 * first pair that the counts can supply. The functions only read the caller's counts or work on a
 * copy, so taking the offered cards out of the shoe is left to the caller.
 */
#include "miti/BlackjackRules.h"

#include <algorithm>

namespace qm::blackjack {

int calc(const Hand& cards, int n) {
  // n is capped at the hand size, so asking for more cards than there are scores the whole hand.
  Hand h(cards.begin(), cards.begin() + (n < 0 ? long(cards.size()) : std::min<long>(n, long(cards.size()))));
  if (h.empty()) return 0;
  std::sort(h.begin(), h.end());
  int sum = 0;
  for (int r : h) sum += std::min(r, 10);
  // Sorting put any ace first, already summed as 1. {1, 1, 9} sums to 11 and becomes 21; {1, 5,
  // 10} stays 16 because 26 would break.
  if (h.front() == 1 && sum + 10 <= 21) return sum + 10;
  // The undrawn card sorts before the ace, so the test above misses this hand: {0, 1} sums to 1
  // and scores 11.
  if (h.front() == 0 && sum == 1) return 11;
  return sum;
}

bool isBlackjack(const Hand& cards) {
  if (cards.size() != 2) return false;
  auto ten = [](int r) { return r >= 10 && r <= 13; };
  return (cards[0] == 1 && ten(cards[1])) || (cards[1] == 1 && ten(cards[0]));
}

std::string cardToString(int rank) {
  switch (rank) {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return rank >= 2 && rank <= 10 ? std::to_string(rank) : "";
  }
}

int hiddenShare(int rank) { return rank == 1 ? 11 : std::min(rank, 10); }

bool available(const Counts& counts, const Hand& pair) {
  for (int r : pair) {
    if (r < 1 || r > 13) return false;
    const long need = std::count(pair.begin(), pair.end(), r);
    if (counts[size_t(r)] < need) return false;
  }
  return true;
}

namespace {

// [a, t - a] for a from 10 down to t - 10, then the three faces with t - 10.
std::vector<Hand> pairsFor(int t) {
  std::vector<Hand> out;
  // For t = 15 this gives {10, 5} down to {5, 10}, then {11, 5}, {12, 5} and {13, 5}.
  for (int a = 10; a >= t - 10; --a) out.push_back({a, t - a});
  for (int face : {11, 12, 13}) out.push_back({face, t - 10});
  return out;
}

// A first rank drawn from low..high-1 until one is left; counted as taken.
// 0 when the shoe has none of those ranks.
int drawFirst(Greeter& g, Counts& counts, int low, int high) {
  bool any = false;
  for (int r = low; r < high; ++r) any = any || counts[size_t(r)] > 0;
  if (!any) return 0;
  int f;
  // Ends because the check above found a rank in the same range. Each rank still present is
  // equally likely, however many of its cards are left.
  do f = g.randomRange(low, high);
  while (counts[size_t(f)] == 0);
  --counts[size_t(f)];
  return f;
}

// [t - s, s] style candidates of the three-card offers: s from
// min(t - 1, 10) down to max(t - 10, lowest), faces when s reaches 10.
std::vector<Hand> splitsFor(int t, int lowest, bool sFirst) {
  std::vector<Hand> out;
  // For t = 12, lowest 1 and sFirst false: {2, 10} up to {10, 2}, then the faces with 2. A t of 1
  // or less gives no candidates.
  const int top = std::min(t - 1, 10);
  for (int s = top; s >= std::max(t - 10, lowest); --s) out.push_back(sFirst ? Hand{s, t - s} : Hand{t - s, s});
  if (top == 10)
    for (int face : {11, 12, 13}) out.push_back({face, t - 10});
  return out;
}

}  // namespace

Hand playerTwoCardOffer(Greeter& g, const Counts& counts) {
  for (int t : g.generatePermutation(12, 17)) {
    auto cands = pairsFor(t);
    for (Hand& pair : g.rndOrder(cands))
      if (available(counts, pair)) return pair;
  }
  return {};
}

// counts is a copy: drawFirst() takes the first card out of it, so available() cannot offer that
// same card again.
Hand playerThreeCardOffer(Greeter& g, Counts counts) {
  const int f = drawFirst(g, counts, 2, 14);
  if (f == 0) return {};
  for (int t : g.generatePermutation(12 - f, 17 - f)) {
    auto cands = splitsFor(t, 2, true);
    for (Hand& pair : g.rndOrder(cands))
      if (available(counts, pair)) return {f, pair[0], pair[1]};
  }
  return {};
}

Hand dealerTwoCardOffer(Greeter& g, const Counts& counts, int left, int right, int up) {
  for (int t : g.generatePermutation(left, right + 1)) {
    auto cands = pairsFor(t);
    for (Hand& pair : g.rndOrder(cands))
      if (available(counts, pair) && calc({pair[0], up}) < 17) return pair;
  }
  return {};
}

Hand dealerThreeCardOffer(Greeter& g, Counts counts, int left, int right, int up) {
  const int f = drawFirst(g, counts, 2, 5);
  if (f == 0) return {};
  for (int t : g.generatePermutation(left - f, right - f)) {
    auto cands = splitsFor(t, 1, false);
    // The shorter prefix {f, up} needs no test: f is 2 to 4 and the up card adds at most 11, so it
    // reaches 15 at most.
    for (Hand& pair : g.rndOrder(cands))
      if (available(counts, pair) && calc({f, pair[0], up}) < 17) return {f, pair[0], pair[1]};
  }
  return {};
}

Outcome settle(const Hand& player, const Hand& dealer) {
  const int p = calc(player), d = calc(dealer);
  // Must precede the tie test, because a dealer's blackjack beats a player's 21 too. A dealer's 21
  // from more cards still ties with it.
  if (d == 21 && isBlackjack(dealer)) return Outcome::Loss;
  if (d > 21) return Outcome::Win;
  if (p == d) return Outcome::Push;
  return p < d ? Outcome::Loss : Outcome::Win;
}

}  // namespace qm::blackjack
