#include "item/catalogue/Keys.h"

namespace qm {

namespace {
constexpr int kLasting = 999;  // a key that opens many doors
}  // namespace

// Keys are made, not found: only their parts lie in the world.
_0_Key::_0_Key(Ctx& ctx) : Item(ctx, 0) {
  chance = kLasting;
  link = tag::kCombinedKey;
}

NumberedKey::NumberedKey(Ctx& ctx, int k) : Item(ctx, k) {
  chance = kLasting;
  link = tag::kCombinedKey;
  zuheArr = {60 + k, 20 + k};
}

void NumberedKey::special(double, double) {
  const int h = handle();
  Item* part = item(h);
  if (get == 1 && part && !part->note.empty()) {
    setName(1, part->note + "之钥");
    setInfo(1, "一把<font color='#00ff00'>【" + part->note + "之钥】</font>，带有" + std::to_string(index) + "号钥匙齿。");
  }
  if (h < 0) return;
  if (Clip* pic = viewedPicture()) showEmblem(pic, h - 20);
  // The bar shows the handle's emblem too, viewed or not.
  if (Clip* slot = slotPicture()) showEmblem(slot, h - 20);
}

_84_Key::_84_Key(Ctx& ctx) : Item(ctx, 84) { place(44, 1); }
_89_Key::_89_Key(Ctx& ctx) : Item(ctx, 89) {
  place(34, 2);
  chance = kLasting;
}
_90_Key::_90_Key(Ctx& ctx) : Item(ctx, 90) { place(43, 1); }
_91_Key::_91_Key(Ctx& ctx) : Item(ctx, 91) {
  place(54, 1);
  getNeedOther = 105;  // hung out of reach: the doll's leg knocks it down
}

std::string _91_Key::outOfReach() const { return Item::outOfReach() + "要是有什么长一点的东西就好了。"; }

}  // namespace qm
