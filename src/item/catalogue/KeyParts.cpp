/*
 * Sets up key parts by filling fields of Item: where a part lies, its link tag and what it
 * combines into. The star emblem and the teeth name one target key, while a handle lists keys 1 to
 * 10, so the tooth decides which key results.
 */
#include "item/catalogue/KeyParts.h"

#include "item/ItemTexts.h"

namespace qm {

namespace {
constexpr int kNever = -2;  // shown where it lies, but only a puzzle hands it over

std::vector<int> numberedKeys() {
  std::vector<int> keys;
  for (int k = 1; k <= 10; ++k) keys.push_back(k);
  return keys;
}
}  // namespace

_20_BJX::_20_BJX(Ctx& ctx) : Item(ctx, 20) {
  place(31, 1);
  link = tag::kHandle;
  zuhe = ZuheSpec::to(0);
}

// NumberedKey::special puts note before 之钥 in the finished key's name; with an empty note the key
// keeps its old name.
KeyHandle::KeyHandle(Ctx& ctx, int i) : Item(ctx, i) {
  link = tag::kHandle;
  note = handleWord(i);
  zuhe = ZuheSpec::partOf(numberedKeys());
}

void KeyHandle::special(double, double) {
  // Handle 49 shows frame 29. NumberedKey::special uses the same offset, so a key wears its
  // handle's emblem.
  if (Clip* pic = viewedPicture()) showEmblem(pic, index - 20);
  if (Clip* slot = slotPicture()) showEmblem(slot, index - 20);
}

_22_DW::_22_DW(Ctx& ctx) : KeyHandle(ctx, 22) { place(136, 1); }
_23_DW::_23_DW(Ctx& ctx) : KeyHandle(ctx, 23) { place("m22", 1); }
_25_DW::_25_DW(Ctx& ctx) : KeyHandle(ctx, 25) {
  place("m24", 1);
  getNeedOther = kNever;
}
_27_DW::_27_DW(Ctx& ctx) : KeyHandle(ctx, 27) { place(52, 1); }
_29_DW::_29_DW(Ctx& ctx) : KeyHandle(ctx, 29) {
  place(123, 1);
  getNeedOther = kNever;
}
_33_DW::_33_DW(Ctx& ctx) : KeyHandle(ctx, 33) { place("m33", 1); }
_34_DW::_34_DW(Ctx& ctx) : KeyHandle(ctx, 34) {
  place("m28", 1);
  getNeedOther = kNever;
}
_49_BDQX::_49_BDQX(Ctx& ctx) : KeyHandle(ctx, 49) { place("m29", 1); }

// key is index - 60 for these teeth: 65 makes key 5, and 60 makes key 0.
KeyTooth::KeyTooth(Ctx& ctx, int i, int key) : Item(ctx, i) {
  link = tag::kTooth;
  zuhe = ZuheSpec::to(key);
}

_60_KeyTooth::_60_KeyTooth(Ctx& ctx) : KeyTooth(ctx, 60, 0) { place(18, 1); }
_65_KeyTooth::_65_KeyTooth(Ctx& ctx) : KeyTooth(ctx, 65, 5) { place(29, 1); }
_69_KeyTooth::_69_KeyTooth(Ctx& ctx) : KeyTooth(ctx, 69, 9) { place("m18", 1); }
_70_KeyTooth::_70_KeyTooth(Ctx& ctx) : KeyTooth(ctx, 70, 10) { place(37, 1); }

}  // namespace qm
