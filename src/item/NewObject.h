// The registry: creates every object of a play in index order, so an
// object's position in its list is its index. Objects without behaviour
// of their own are the generic placeholders. This is the one place that
// decides which class stands at an index.
#pragma once
#include <memory>
#include <vector>

#include "item/Item.h"
#include "juqing/Plot.h"
#include "miti/Miti.h"

namespace qm {

struct Ctx;

struct ObjectLists {
  static constexpr int kItems = 109, kMiti = 35, kPlots = 71;
  std::vector<std::unique_ptr<Item>> items;
  std::vector<std::unique_ptr<Miti>> miti;
  std::vector<std::unique_ptr<Plot>> plots;
  void clear() {
    items.clear();
    miti.clear();
    plots.clear();
  }
};

// Fills the three (empty) lists.
void NewObject(Ctx& ctx, ObjectLists& lists);

}  // namespace qm
