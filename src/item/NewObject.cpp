#include "item/NewObject.h"

namespace qm {

void NewObject(Ctx& ctx, ObjectLists& l) {
  for (int i = 0; i < ObjectLists::kItems; ++i) l.items.push_back(std::make_unique<ItemGeneric>(ctx, i));
  for (int i = 0; i < ObjectLists::kMiti; ++i) l.miti.push_back(std::make_unique<MitiGeneric>(ctx, i));
  for (int i = 0; i < ObjectLists::kPlots; ++i) l.plots.push_back(std::make_unique<JuqingGeneric>(ctx, i));
}

}  // namespace qm
