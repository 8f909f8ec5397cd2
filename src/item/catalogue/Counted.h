// Counted items: a multi-place item whose description ends with its count
// `re` (bullets, field rations, painkillers).
#pragma once
#include <string>

#include "item/Item.h"

namespace qm {

class CountedItem : public Item {
 public:
  // `places` and `units` as Item::placeList; the catalogue's description is the text before the count.
  CountedItem(Ctx& ctx, int index, std::vector<ItemPlace> places, std::vector<int> units);
  void special(double x, double y) override;
  int count() const { return re.is_number() ? re.get<int>() : 0; }

 private:
  std::string text_;
};

class _57_Ammo final : public CountedItem { public: explicit _57_Ammo(Ctx& ctx); };
class _77_Food final : public CountedItem { public: explicit _77_Food(Ctx& ctx); };
class _78_Pill final : public CountedItem { public: explicit _78_Pill(Ctx& ctx); };

}  // namespace qm
