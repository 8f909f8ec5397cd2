// Keys: the master key, the numbered keys made of a tooth and a handle
// (named after the handle's word once made), and the named keys.
#pragma once
#include "item/Item.h"

namespace qm {

// The master key: opens every plain, identity and lift lock.
class _0_Key final : public Item {
 public:
  explicit _0_Key(Ctx& ctx);
};

// Key k (1..10): parts [60 + k, 20 + k] until a combination names others.
class NumberedKey : public Item {
 public:
  NumberedKey(Ctx& ctx, int k);
  void special(double x, double y) override;
  // The handle it was made with, -1 none.
  int handle() const { return zuheArr.size() > 1 ? zuheArr[1] : -1; }
};

class _1_Key final : public NumberedKey { public: explicit _1_Key(Ctx& c) : NumberedKey(c, 1) {} };
class _2_Key final : public NumberedKey { public: explicit _2_Key(Ctx& c) : NumberedKey(c, 2) {} };
class _3_Key final : public NumberedKey { public: explicit _3_Key(Ctx& c) : NumberedKey(c, 3) {} };
class _4_Key final : public NumberedKey { public: explicit _4_Key(Ctx& c) : NumberedKey(c, 4) {} };
class _5_Key final : public NumberedKey { public: explicit _5_Key(Ctx& c) : NumberedKey(c, 5) {} };
class _6_Key final : public NumberedKey { public: explicit _6_Key(Ctx& c) : NumberedKey(c, 6) {} };
class _7_Key final : public NumberedKey { public: explicit _7_Key(Ctx& c) : NumberedKey(c, 7) {} };
class _8_Key final : public NumberedKey { public: explicit _8_Key(Ctx& c) : NumberedKey(c, 8) {} };
class _9_Key final : public NumberedKey { public: explicit _9_Key(Ctx& c) : NumberedKey(c, 9) {} };
class _10_Key final : public NumberedKey { public: explicit _10_Key(Ctx& c) : NumberedKey(c, 10) {} };

// Named keys, among character 1's starting items.
class _84_Key final : public Item { public: explicit _84_Key(Ctx& ctx); };
class _89_Key final : public Item { public: explicit _89_Key(Ctx& ctx); };
class _90_Key final : public Item { public: explicit _90_Key(Ctx& ctx); };
class _91_Key final : public Item {
 public:
  explicit _91_Key(Ctx& ctx);
  // Wants something long, without naming it: the leg may be in a coffin by then.
  std::string outOfReach() const override;
};

}  // namespace qm
