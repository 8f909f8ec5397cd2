/*
 * Keeps the catalogue text apart from the number, so a refresh rebuilds the description instead of
 * adding a second number.
 */
#include "item/catalogue/Counted.h"

namespace qm {

CountedItem::CountedItem(Ctx& ctx, int i, std::vector<ItemPlace> places, std::vector<int> units)
    : Item(ctx, i), text_(infoOf(1)) {
  placeList(std::move(places), std::move(units));
  // count() reads re, so it starts at 0 to agree with the "0" below.
  re = 0;
  setInfo(1, text_ + "0");
}

void CountedItem::special(double, double) { setInfo(1, text_ + std::to_string(count())); }

_57_Ammo::_57_Ammo(Ctx& ctx) : CountedItem(ctx, 57, {ItemPlace::inClip({"m20"}, 1)}, {9}) {}

_77_Food::_77_Food(Ctx& ctx) : CountedItem(ctx, 77, {ItemPlace::inRoom(34, 3)}, {1}) { link = tag::kFood; }

_78_Pill::_78_Pill(Ctx& ctx) : CountedItem(ctx, 78, {ItemPlace::inRoom(135, 1)}, {1}) { link = tag::kMedicine; }

}  // namespace qm
