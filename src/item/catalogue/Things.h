// Items with a class of their own but no behaviour beyond their fields:
// the pistol, the hand wheel, the gas mask, the toy duck, the stick, the
// doll's parts; and the bank card, which shows a clue.
#pragma once
#include "item/Item.h"

namespace qm {

class _56_Gun final : public Item { public: explicit _56_Gun(Ctx& ctx); };  // states: unloaded, loaded
class _58_HandWheel final : public Item { public: explicit _58_HandWheel(Ctx& ctx); };
class _59_Mask final : public Item { public: explicit _59_Mask(Ctx& ctx); };
class _99_Duck final : public Item { public: explicit _99_Duck(Ctx& ctx); };
// Lies in the room as the story's clip `stick` (route 3 hands it over); gone once taken.
class _100_Stick final : public Item {
 public:
  explicit _100_Stick(Ctx& ctx);
  void special(double x, double y) override;
};

// A part of the doll; its tag names the character it was made after.
class DollPart : public Item {
 public:
  static const std::string kTag;
  DollPart(Ctx& ctx, int index);
};
class _101_Body final : public DollPart { public: explicit _101_Body(Ctx& c) : DollPart(c, 101) {} };  // head
class _104_Body final : public DollPart { public: explicit _104_Body(Ctx& ctx); };                     // right arm
class _105_Body final : public DollPart { public: explicit _105_Body(Ctx& ctx); };                     // left leg

// The bank card: `re` is the game's one balance; its back shows puzzle 31's clue numbers.
class _108_Card final : public Item {
 public:
  static constexpr int kStartBalance = 9000;
  explicit _108_Card(Ctx& ctx);
  void special(double x, double y) override;
  // Puzzle 31's four clue numbers joined by blanks.
  std::string clue() const;
};

}  // namespace qm
