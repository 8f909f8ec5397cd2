/*
 * Types the pages of the monologue into the clip's text field t, then hands over to the menu
 * music. The timer drives tick(), which adds one character at a time, while the root's frames
 * drive frame(), which fades the cover and turns the page once tick() has set pageDone_. A release
 * on the root may cut it short. Each way out goes through end(), which gives up the game's
 * ownership of the object.
 */
#include "shell/TitleMonologue.h"

#include "runtime/RichText.h"
#include "shell/Ctx.h"

namespace qm {

const char* TitleMonologue::pageText(int page) {
  if (page == 1)
    return "雨下了一整夜。\n醒来的时候，四周只有冰冷的墙壁，\n和一扇从外面锁上的门。";
  return "没有人告诉我这里是哪里，\n也没有人告诉我该怎样离开。\n我只知道——必须在天亮之前，找到出口。";
}

TitleMonologue::TitleMonologue(Ctx& ctx, Clip& clip)
    : ctx_(ctx), clip_(std::static_pointer_cast<Clip>(clip.shared_from_this())) {}

void TitleMonologue::attach(Ctx& ctx, Clip& clip) {
  if (Clip* p = clip.parent()) p->stop();
  clip.stop();
  if (TextField* t = clip.text("t")) t->setText("");
  // The flag is read before it is set, so the call that finds it false only prepares the clip and
  // a later one runs the monologue.
  bool run = ctx.game.开始角色自述;
  ctx.game.开始角色自述 = true;
  if (!run) return;
  std::shared_ptr<TitleMonologue> m(new TitleMonologue(ctx, clip));
  ctx.monologue = m;  // owned by the game while it runs
  m->text_ = pageText(clip.currentFrame());
  m->timer_ = ctx.stage.createTimer(1500);
  // The callbacks hold a bare pointer, as a shared one would keep the object alive through its own
  // timer; the destructor unhooks them.
  TitleMonologue* raw = m.get();
  m->timer_->onTick([raw](Timer&) { raw->tick(); });
  Clip* root = ctx.main.ROOT;
  if (root) {
    m->root_ = root->weak_from_this();
    m->releaseId_ = root->on(EventType::Release, [raw](Event&) { raw->release(); });
    m->frameId_ = root->on(EventType::EnterFrame, [raw](Event&) { raw->frame(); });
  }
  m->timer_->start();
}

void TitleMonologue::tick() {
  auto clip = clip_.lock();
  if (!clip || !clip->onStage()) return end();
  // Splitting by character keeps a multi-byte one from being cut in half.
  auto chars = utf8Chars(text_);
  if (shown_ < chars.size()) {
    if (shown_ == 0) {
      ctx_.sounds.stopAll();
      ctx_.sounds.f_sound("打字声");
    }
    ++shown_;
    std::string s;
    for (size_t i = 0; i < shown_; ++i) s += chars[i];
    if (TextField* t = clip->text("t")) t->setText(s);
    // The first character waits 1500 ms, the following ones 95 ms each.
    timer_->setDelay(95);
  }
  if (shown_ >= chars.size()) {
    // The page is turned in frame(), not here; on the last page the monologue ends in the same
    // tick as its last character.
    if (clip->currentFrame() < clip->totalFrames())
      pageDone_ = true;
    else
      end();
  }
}

void TitleMonologue::frame() {
  auto clip = clip_.lock();
  if (!clip) return end();
  if (Clip* cover = clip->clip("mc"))
    if (cover->alpha > 0) cover->alpha = std::max(0.0, cover->alpha - 0.05);
  // Resetting shown_, the delay and the cover together makes the new page start as the first did.
  if (pageDone_) {
    pageDone_ = false;
    clip->nextFrame();
    if (TextField* t = clip->text("t")) t->setText("");
    shown_ = 0;
    if (Clip* cover = clip->clip("mc")) cover->alpha = 1;
    timer_->setDelay(1500);
    text_ = pageText(clip->currentFrame());
  }
}

void TitleMonologue::release() {
  // Skipping works only when the profile holds the version of this game; a missing or non-numeric
  // one ignores the click.
  Value v = ctx_.sl.s0().getOr("verson", Value());
  if (v.is_number() && v.get<double>() == ctx_.game.verson) end();
}

// The object may be gone when this returns, so callers must do nothing with it afterwards.
void TitleMonologue::end() {
  if (ended_) return;
  ended_ = true;
  auto clip = clip_.lock();
  if (clip && clip->parent()) clip->parent()->play();
  ctx_.sounds.stopAll();
  ctx_.sounds.f_bgm("m_menu");
  std::shared_ptr<void> keep;  // frees this monologue when the call returns
  if (ctx_.monologue.get() == this) keep = std::move(ctx_.monologue);
}

TitleMonologue::~TitleMonologue() {
  if (auto root = root_.lock()) root->off(releaseId_), root->off(frameId_);
  timer_->stop();
  timer_->clearTicks();
}

}  // namespace qm
