// The sparkle over an item lying in a room view: it sits in the view clip
// at the item's holder, takes no pointer input, hides in close-up mode and
// goes away once the item is taken, the view changes or the play ends.
#pragma once
#include <memory>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;
class Item;

class ShanGuang {
 public:
  // Attaches to the item's holder unless the item already sparkles.
  ShanGuang(Ctx& ctx, Item& item, Clip& holder);
  ~ShanGuang();
  ShanGuang(const ShanGuang&) = delete;
  ShanGuang& operator=(const ShanGuang&) = delete;

  bool alive() const { return clip_ != nullptr; }
  Clip* clip() const { return clip_.get(); }

 private:
  void step();
  void onRelease();
  bool taken() const;
  void remove();

  Ctx& ctx_;
  Item& item_;
  std::shared_ptr<Clip> clip_;
  std::weak_ptr<DisplayObject> screen_;
  ListenerId frameId_ = 0, releaseId_ = 0;
  int room_, cam_, place_;
};

}  // namespace qm
