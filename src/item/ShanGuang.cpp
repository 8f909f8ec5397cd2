/*
 * Places a sparkle clip over an item's holder and takes it away again from a frame listener, a
 * release listener or the destructor, all through remove().
 */
#include "item/ShanGuang.h"

#include "item/Item.h"
#include "shell/Ctx.h"

namespace qm {

ShanGuang::ShanGuang(Ctx& ctx, Item& item, Clip& holder)
    : ctx_(ctx), item_(item), room_(ctx.room.room), cam_(ctx.room.cam), place_(item.p_index) {
  Clip* layer = holder.parent();
  Clip* view = layer ? layer->parent() : nullptr;
  // Leaving clip_ null marks the refusal: alive() is false and remove() does nothing, so the flag
  // of a sparkle already there stays set.
  if (item.isShanGuang || !view || !ctx.main.MC) return;
  clip_ = ctx.stage.instantiate("ShanGuang");
  if (!clip_) return;
  clip_->mouseEnabled = clip_->mouseChildren = false;
  Point at = view->globalToLocal(holder.localToGlobal({0, 0}));
  clip_->x = at.x;
  clip_->y = at.y;
  view->addChild(clip_);
  item.isShanGuang = true;
  frameId_ = clip_->on(EventType::EnterFrame, [this](Event&) { step(); });
  // Held weakly so that remove() can still run after the screen is gone.
  screen_ = ctx.main.MC->weak_from_this();
  releaseId_ = ctx.main.MC->on(EventType::Release, [this](Event&) { onRelease(); });
}

ShanGuang::~ShanGuang() { remove(); }

// A multi-place item is judged by the place it had at construction.
bool ShanGuang::taken() const {
  if (!item_.isMultiPlace()) return item_.get == 1;
  return place_ >= 0 && size_t(place_) < item_.re_arr.size() && item_.re_arr[size_t(place_)] != 0;
}

void ShanGuang::step() {
  if (!clip_) return;
  clip_->visible = ctx_.main.zt != 4;
  if (!ctx_.main.begin || ctx_.room.room != room_ || ctx_.room.cam != cam_ || taken()) remove();
}

void ShanGuang::onRelease() {
  if (clip_ && !item_.getPath(true) && !item_.getPath(false)) remove();
}

void ShanGuang::remove() {
  if (!clip_) return;
  clip_->off(frameId_);
  if (auto s = screen_.lock()) s->off(releaseId_);
  clip_->removeFromParent();
  clip_.reset();
  item_.isShanGuang = false;
}

}  // namespace qm
