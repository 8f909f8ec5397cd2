/*
 * Puts a hint button on the play screen and, on request, a panel on the game's top clip that shows
 * what the hint book has given so far. A per-frame listener on the play screen matches the button
 * to canOpen() and keeps the panel topmost. Asking changes only the book; fill() then redraws
 * every field from it. Opening and closing are a pair: the listeners and the play clock taken by
 * open() are given back by close().
 */
#include "shell/HintPanel.h"

#include "item/Wpl.h"
#include "juqing/HintBook.h"
#include "miti/Miti.h"
#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

// Without a play screen nothing is built, and the members stay empty, which the destructor allows
// for.
HintPanel::HintPanel(Ctx& ctx, HintBook& book) : ctx_(ctx), book_(book) {
  Clip* mc = ctx.main.MC;
  if (!mc) return;
  screen_ = std::static_pointer_cast<Clip>(mc->shared_from_this());
  button_ = ctx.stage.instantiate("HintBookButton");
  if (button_) {
    button_->name = "hintButton";
    button_->x = kButtonX;
    button_->y = kButtonY;
    button_->visible = false;
    // beside the play buttons, under the item view, the story panel and the big map
    DisplayObject* below = mc->child("ck");
    mc->addChildAt(button_, below ? mc->childIndex(below) : int(mc->children().size()));
    // its press and release are no click on the play
    buttonDown_ = button_->on(EventType::Press, [](Event& e) { e.stopPropagation(); });
    buttonUp_ = button_->on(EventType::Release, [this](Event& e) {
      e.stopPropagation();
      if (canOpen()) open();
    });
  }
  frameId_ = mc->on(EventType::EnterFrame, [this](Event&) { frame(); });
}

HintPanel::~HintPanel() {
  // Closing first restarts a clock the open panel was holding. The listeners capture this, so they
  // must be off before the object is gone.
  close();
  if (auto s = screen_.lock()) s->off(frameId_);
  if (button_) {
    button_->off(buttonUp_), button_->off(buttonDown_);
    button_->removeFromParent();
  }
}

// Tested every frame for the button and again at the click or key, since the state may have
// changed in between.
bool HintPanel::canOpen() const {
  const Ctx& c = ctx_;
  if (!c.main.begin || c.main.waiting || !c.play || c.game.zt != 1 || c.main.zt != 1) return false;
  if (c.gd.zt != 0 || c.moveAi.zt != 0 || c.plot.now_plot >= 0 || c.album.zt != 0) return false;
  if (Miti::openCloseUp(ctx_) >= 0) return false;
  if (TextField* f = c.stage.focus(); f && f->input) return false;  // typing a word (the console)
  return true;
}

void HintPanel::frame() {
  if (Clip* top = shown() ? panel_->parent() : nullptr; top && top->children().back() != panel_) top->addChild(panel_);
  if (button_) button_->visible = !shown() && canOpen();
}

void HintPanel::open() {
  // A second run would find the clock already stopped, record heldClock_ as false and leave it
  // stopped after closing.
  if (shown()) return;
  Clip* top = ctx_.game.MC;
  if (!top) return;
  panel_ = ctx_.stage.instantiate("HintBookPanel");
  if (!panel_) panel_ = ctx_.stage.createEmptyClip();
  panel_->name = "HintBookPanel";
  top->addChild(panel_);
  for (EventType t : {EventType::Press, EventType::Move})
    panelIds_.push_back(panel_->on(t, [](Event& e) { e.stopPropagation(); }));
  panelIds_.push_back(panel_->on(EventType::Release, [this](Event& e) { onRelease(e); }));
  // reading hints is not playing: the clock waits
  heldClock_ = ctx_.time.running();
  if (heldClock_) ctx_.time.stopTime();
  fill();
  ctx_.sounds.f_sound("on");
}

void HintPanel::close() {
  // Tests panel_ rather than shown(), so a panel already detached from its parent still gives back
  // its listeners and the clock.
  if (!panel_) return;
  for (ListenerId id : panelIds_) panel_->off(id);
  panelIds_.clear();
  panel_->removeFromParent();
  panel_.reset();
  if (heldClock_) ctx_.time.startTime();
  heldClock_ = false;
}

void HintPanel::ask() {
  if (!shown()) return;
  if (book_.ask()) ctx_.sounds.f_sound("select");
  fill();
}

void HintPanel::fill() {
  if (!panel_) return;
  const HintStep* s = book_.current();
  // n also indexes kNext, so it has to stay within 0 to 3. With n = 1, only l1 has text, the later
  // levels are blanked, and the prompt says two hints remain.
  const int n = book_.shown();
  if (TextField* t = panel_->text("title")) t->setText(s ? s->title : "暂无提示");
  for (int k = 0; k < HintBook::kLevels; ++k) {
    const std::string name = "l" + std::to_string(k + 1);
    if (TextField* t = panel_->text(name)) t->setText(s && k < n ? book_.text(*s, k) : "");
  }
  static const char* const kNext[] = {"点「再给一条提示」翻开第一条：先是提点，再是去处，最后是答案。",
                                      "还有两条提示，越往后越直白。", "最后一条就是答案。",
                                      "答案已经翻开：本局若走到结局，评价页会记下这一点。"};
  if (TextField* t = panel_->text("none"))
    t->setText(s ? kNext[n] : "眼下没有要提示的地方：先四处看看吧。");
  // Frame 1 while another level can be asked for, frame 2 when there is no step or all levels are
  // out.
  if (Clip* a = panel_->clip("ask")) a->gotoAndStop(s && n < HintBook::kLevels ? 1 : 2);
}

void HintPanel::onRelease(Event& e) {
  e.stopPropagation();
  auto hit = [&](const char* name) {
    DisplayObject* o = panel_ ? panel_->child(name) : nullptr;
    return o && o->hitTestPoint(ctx_.stage.mouseX(), ctx_.stage.mouseY(), true);
  };
  if (hit("back")) {
    ctx_.sounds.f_sound("off");
    close();
  } else if (hit("ask")) {
    ask();
  }
}

bool HintPanel::key(const std::string& k) {
  if (shown()) {
    if (k == "hint" || k == "back" || k == "escape" || k == Stage::kRightClick) {
      ctx_.sounds.f_sound("off");
      close();
    }
    return true;  // nothing under the panel hears a key while it is up
  }
  // When the panel can't open, the key is reported as not taken, so the caller can pass it on.
  if (k == "hint" && canOpen()) {
    open();
    return true;
  }
  return false;
}

}  // namespace qm
