/*
 * Shows the dragged item's picture at the pointer for as long as the object lives: the constructor
 * copies the item's frame, state, emblem and count into a new clip and starts the drag, and the
 * destructor undoes it.
 */
#include "item/ItemTips.h"

#include "item/Item.h"
#include "item/Wpl.h"
#include "shell/Ctx.h"

namespace qm {

ItemTips::ItemTips(Ctx& ctx, Wpl& wpl, const Item& item) : ctx_(ctx) {
  Clip* screen = ctx.main.MC;
  clip_ = ctx.stage.instantiate("ItemTips");
  if (!screen || !clip_) return;
  clip_->mouseEnabled = clip_->mouseChildren = false;  // the release belongs to what lies beneath
  screen->addChild(clip_);
  Point at = screen->globalToLocal({ctx.stage.mouseX(), ctx.stage.mouseY()});
  clip_->x = at.x;
  clip_->y = at.y;
  ctx.stage.startDrag(clip_.get(), true);
  ctx.sounds.f_sound("select");
  if (Clip* pic = clip_->clip("mc")) {
    // Frame 2 belongs to item 0, so item 18 stands on frame 20.
    pic->gotoAndStop(item.index + 2);
    if (Clip* state = pic->clip("mc")) state->gotoAndStop(item.zt);
    if (item.link == tag::kHandle) {
      showEmblem(pic, item.index - 20);
    } else if (item.link == tag::kCombinedKey && item.zuheArr.size() > 1 && item.zuheArr[1] >= 0) {
      showEmblem(pic, item.zuheArr[1] - 20);
    }
  }
  if (TextField* t = clip_->text("t"))
    t->setText(item.isMultiPlace() ? "x" + std::to_string(item.re.is_number() ? item.re.get<int>() : 0) : "");
  // Pages turn under a dragged item until the release.
  Wpl* w = &wpl;
  // The page turn runs from this clip's own frame event, so it needs no separate timer and uses
  // the Wpl that made the image.
  clip_->on(EventType::EnterFrame, [this, w](Event&) {
    if (ctx_.main.mouse_down) w->changePage();
  });
}

ItemTips::~ItemTips() {
  if (!clip_) return;
  ctx_.stage.stopDrag();
  clip_->removeFromParent();
}

}  // namespace qm
