// Key cards 11..16: identity letters S, A, M, P, L, E (the route letters
// of characters 1..6), read by identity doors and automatic walking.
#pragma once
#include <string>

#include "item/Item.h"

namespace qm {

class CardKey : public Item {
 public:
  CardKey(Ctx& ctx, int index, std::string letter);
  std::string letter;  // its entry of cardKey
};

class _11_CardKey final : public CardKey { public: explicit _11_CardKey(Ctx& ctx); };
class _12_CardKey final : public CardKey { public: explicit _12_CardKey(Ctx& c) : CardKey(c, 12, "A") {} };
class _13_CardKey final : public CardKey { public: explicit _13_CardKey(Ctx& c) : CardKey(c, 13, "M") {} };
class _14_CardKey final : public CardKey { public: explicit _14_CardKey(Ctx& c) : CardKey(c, 14, "P") {} };
class _15_CardKey final : public CardKey { public: explicit _15_CardKey(Ctx& c) : CardKey(c, 15, "L") {} };
class _16_CardKey final : public CardKey { public: explicit _16_CardKey(Ctx& c) : CardKey(c, 16, "E") {} };

// cardKey of Item: the identity letter of the key card at `index` in the
// play's item list, "" for anything else.
std::string cardKey(const Ctx& ctx, int index);

}  // namespace qm
