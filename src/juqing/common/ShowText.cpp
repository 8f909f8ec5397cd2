/*
 * Splits the translated line into characters and, on each timer tick, shows a prefix longer by
 * one. Once the line is out and the picture's animation has ended, it sets ctx.plot.zt to 1 and
 * stops its timer. Fast-forward may end the wait earlier.
 */
#include "juqing/common/ShowText.h"

#include <algorithm>

#include "runtime/RichText.h"
#include "shell/Ctx.h"

namespace qm {

// chars_ is built from text_, so text_ must stay declared before it in the class.
ShowText::ShowText(Ctx& ctx, std::string text, unsigned color, double intervalMs, int repeat, bool whole)
    : ctx_(ctx), source_(text), text_(ctx.stage.tr(text)), chars_(utf8Chars(text_)) {
  ctx.plot.zt = 0;
  Clip* mc = ctx.main.MC;
  if (TextField* tt = mc ? mc->text("tt") : nullptr) tt->setText("");
  if (TextField* td = mc ? mc->text("td") : nullptr) {
    td->setTextColor(color);
    td->setShownText(whole ? text_ : "");
  }
  if (whole) i = chars_.size();
  timer_ = ctx.stage.createTimer(intervalMs, repeat);
  timer_->onTick([this](Timer&) { tick(); });
  timer_->start();
}

ShowText::~ShowText() {
  timer_->stop();
  timer_->clearTicks();
}

void ShowText::retranslate() {
  const bool done = i >= chars_.size();
  text_ = ctx_.stage.tr(source_);
  chars_ = utf8Chars(text_);
  // A finished line stays finished even if the new one is longer. An unfinished one keeps its
  // count within the new length: 12 shown of a line now 8 long becomes 8.
  i = done ? chars_.size() : std::min(i, chars_.size());
  std::string shown;
  for (size_t k = 0; k < i; ++k) shown += chars_[k];
  Clip* mc = ctx_.main.MC;
  if (TextField* td = mc ? mc->text("td") : nullptr) td->setShownText(shown);
}

void ShowText::pause() {
  if (!timer_->running()) return;
  timer_->stop();
  paused_ = true;
}

// paused_ is set only if the timer was running, so this cannot restart a line that had already
// finished.
void ShowText::resume() {
  if (!paused_) return;
  paused_ = false;
  timer_->start();
}

bool ShowText::pictureDone() const {
  Clip* jq = ctx_.main.MC ? ctx_.main.MC->clip("jq") : nullptr;
  Clip* pic = jq ? jq->clip("pic") : nullptr;
  Clip* anim = pic ? pic->clip("mc") : nullptr;
  return !anim || anim->currentFrame() == anim->totalFrames();
}

void ShowText::finish() {
  ctx_.plot.zt = 1;
  timer_->stop();
}

// The end mark needs one tick after the last character: five characters take ticks 1 to 5, and
// tick 6 shows the mark. Later ticks keep polling the picture.
void ShowText::tick() {
  Clip* mc = ctx_.main.MC;
  if (i < chars_.size()) {
    ++i;
    std::string shown;
    for (size_t k = 0; k < i; ++k) shown += chars_[k];
    if (TextField* td = mc ? mc->text("td") : nullptr) td->setShownText(shown);
  } else {
    if (DisplayObject* end = mc ? mc->child("textEnd") : nullptr) end->alpha = 1;
    if (pictureDone()) {
      finish();
      return;
    }
  }
  if (ctx_.plot.autoPlay && pictureDone()) finish();
}

}  // namespace qm
