// The drag image: the dragged item's picture following the pointer, on top
// of the play screen, with the count of a multi-place item. While the
// pointer stays pressed it turns pages under the pointer every frame.
#pragma once
#include <memory>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;
class Item;
class Wpl;

class ItemTips {
 public:
  ItemTips(Ctx& ctx, Wpl& wpl, const Item& item);
  ~ItemTips();  // takes the picture off the screen
  ItemTips(const ItemTips&) = delete;
  ItemTips& operator=(const ItemTips&) = delete;

  Clip* clip() const { return clip_.get(); }

 private:
  Ctx& ctx_;
  std::shared_ptr<Clip> clip_;
};

}  // namespace qm
