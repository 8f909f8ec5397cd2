#include "sl/AutoSave.h"

#include "shell/Ctx.h"
#include "sl/SL_data.h"
#include "sl/SaveLoad.h"

namespace qm {

AutoSave::~AutoSave() {
  for (auto& b : badges_) remove(*b);
}

int AutoSave::badges() const {
  int n = 0;
  for (auto& b : badges_) n += b->done ? 0 : 1;
  return n;
}

void AutoSave::autoSave() {
  // A scene that ends the play saves nothing.
  if (!ctx_.main.begin || !ctx_.main.ending.empty() || !ctx_.play) return;
  ctx_.slf.select = 1;
  Store& slot = ctx_.sl.slot(1);
  SL_data::save(ctx_, slot);
  // Written at once, so that a save the disk refused is told now, every time,
  // and slot 1 keeps showing what the file holds. No badge then.
  if (const std::string why = ctx_.sl.writeNow(&slot); !why.empty()) {
    if (ctx_.storeNotice) ctx_.storeNotice(SaveLoad::saveFailedText(ctx_, 1, why));
    return;
  }
  std::erase_if(badges_, [](auto& b) { return b->done; });
  // One badge at a time: a save while it shows starts its stay again, so
  // two scene ends close together never stack two badges.
  if (!badges_.empty()) {
    Badge& b = *badges_.back();
    b.t = 0;
    if (b.clip) b.clip->alpha = 1;
    return;
  }
  auto b = std::make_unique<Badge>();
  Badge* raw = b.get();
  b->timer = ctx_.stage.createTimer(10);
  b->timer->onTick([this, raw](Timer&) { tick(*raw); });
  b->timer->start();
  badges_.push_back(std::move(b));
}

void AutoSave::tick(Badge& b) {
  if (b.done) return;
  Clip* top = ctx_.game.MC;
  if (!ctx_.main.begin && b.shown) return remove(b);
  if (!b.shown) {
    b.clip = ctx_.stage.instantiate("AutoSave");
    if (!b.clip) b.clip = ctx_.stage.createEmptyClip();
    b.clip->name = "AutoSave";
    b.clip->x = -100, b.clip->y = 80;
    b.clip->scaleX = b.clip->scaleY = 0.5;
    b.clip->mouseEnabled = b.clip->mouseChildren = false;
    if (top) top->addChild(b.clip);
    b.shown = true;
  }
  if (b.clip->x < 0) {
    b.clip->x += 20;
    return;
  }
  ++b.t;
  if (b.t >= 80) b.clip->alpha -= 0.1;
  if (b.t >= 90) remove(b);
}

void AutoSave::remove(Badge& b) {
  if (b.clip) b.clip->removeFromParent();
  if (b.timer) b.timer->stop();
  b.done = true;
}

}  // namespace qm
