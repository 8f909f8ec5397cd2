/*
 * Shows the recorded dialogue as a scrolling list over the game and runs the button that opens it.
 * open() freezes the story through hold(), build() turns each history entry into a row with a
 * fixed top and height, and place() positions those rows for the current scroll. Scrolling only
 * changes scroll_ and calls place() again, so the rows are a snapshot: entries recorded later
 * appear at the next opening. close() drops the rows and lets the story go on from what hold()
 * remembered.
 */
#include "shell/HistoryPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "juqing/StoryFields.h"
#include "juqing/common/ShowText.h"
#include "runtime/RichText.h"
#include "runtime/TextLayout.h"
#include "shell/Ctx.h"
#include "shell/History.h"
#include "shell/Main.h"
#include "shell/TextStyle.h"

namespace qm {

namespace {
// kRuleGap replaces kRowGap between scenes, it isn't added to it. The inset applies on both sides,
// so text is 628 - 12 = 616 wide.
constexpr double kRowGap = 10, kRuleGap = 26, kRowInset = 6;
constexpr unsigned kText = 0xD8D4CC, kTextHi = 0xF3ECDC;
const char* const kName = "#ecd6a2";   // BRASS_HI: speakers and the choice's tag
const char* const kTaken = "#ffc46a";  // LAMP: the option taken
const char* const kOther = "#9a948a";  // TEXT_DIM: the options left

// The buffer fits exactly: '#', six digits and the terminator. The mask keeps higher bits from
// producing more digits.
std::string hex(unsigned rgb) {
  char b[8];
  std::snprintf(b, sizeof b, "#%06x", rgb & 0xFFFFFF);
  return b;
}

// One entry as rich text, the way the panel shows it.
std::string markup(const HistoryEntry& e) {
  // Speech, speaker names and options are plain text and must be escaped, or their characters
  // could be read as tags. Narration is already rich text and passes through unchanged.
  switch (e.kind) {
    case HistoryEntry::Kind::Speech: {
      // White lines read in the panel's own light text; coloured ones keep their colour.
      const std::string body = "<font color='" + hex(e.color == 0xFFFFFF ? kTextHi : e.color) + "'>" +
                               escapeRich(e.text) + "</font>";
      if (e.speaker.empty()) return body;
      return "<font color='" + std::string(kName) + "'>" + escapeRich(e.speaker) + "：</font>" + body;
    }
    case HistoryEntry::Kind::Choice: {
      std::string s = "<font color='" + std::string(kName) + "'>【选择】</font>";
      if (e.taken == 0) s += "<font color='" + std::string(kOther) + "'>（尚未作答）</font>";
      // taken counts from 1 and k from 0, so taken = 2 marks options[1]. Empty options are skipped
      // without shifting the numbers of the rest.
      for (size_t k = 0; k < e.options.size(); ++k) {
        if (e.options[k].empty()) continue;
        const bool taken = e.taken == int(k) + 1;
        s += "<br><font color='" + std::string(taken ? kTaken : kOther) + "'>" + (taken ? "◆ " : "◇ ") +
             escapeRich(e.options[k]) + (taken ? "　（已选）" : "") + "</font>";
      }
      return s;
    }
    default:
      return e.text;
  }
}
}  // namespace

HistoryPanel::HistoryPanel(Ctx& ctx, const History& history) : ctx_(ctx), history_(history) {
  Clip* mc = ctx.main.MC;
  if (!mc) return;
  screen_ = std::static_pointer_cast<Clip>(mc->shared_from_this());
  button_ = ctx.stage.instantiate("HistoryButton");
  if (button_) {
    button_->name = "historyButton";
    button_->visible = false;
    // above the text lines, under the big map and the fade
    DisplayObject* above = mc->child("next_tt");
    // One past next_tt's index is directly above it; without next_tt the button goes on top of the
    // screen.
    const int at = above ? mc->childIndex(above) + 1 : int(mc->children().size());
    mc->addChildAt(button_, at);
    // The button's own press and release never reach the play: it is no click on the story.
    buttonDown_ = button_->on(EventType::Press, [](Event& e) { e.stopPropagation(); });
    buttonUp_ = button_->on(EventType::Release, [this](Event& e) {
      e.stopPropagation();
      if (canOpen()) open();
    });
  }
  frameId_ = mc->on(EventType::EnterFrame, [this](Event&) { frame(); });
}

HistoryPanel::~HistoryPanel() {
  // Goes first so that a panel still open gives back the typing, fade, fast-forward and clock it
  // holds.
  close();
  if (auto s = screen_.lock()) s->off(frameId_);
  if (button_) {
    button_->off(buttonUp_), button_->off(buttonDown_);
    button_->removeFromParent();
  }
}

bool HistoryPanel::canOpen() const {
  const Ctx& c = ctx_;
  if (!c.main.begin || c.main.waiting || !c.play || c.game.zt != 1) return false;
  if (c.gd.zt != 0 || c.moveAi.zt != 0 || c.plot.zt == 3) return false;
  if (TextField* f = c.stage.focus(); f && f->input) return false;  // typing a word
  // During a scene main.zt doesn't matter; outside one it must be 1.
  if (c.plot.now_plot >= 0) return true;
  return c.main.zt == 1;  // exploring with nothing else open
}

void HistoryPanel::frame() {
  // Whatever the play puts on the top clip meanwhile (a new objective's badge) stays under the panel.
  if (Clip* top = shown() ? panel_->parent() : nullptr; top && top->children().back() != panel_) top->addChild(panel_);
  if (!button_) return;
  const bool scene = ctx_.plot.now_plot >= 0;
  button_->visible = !shown() && canOpen() && ctx_.plot.zt != 3;
  button_->x = scene ? kSceneButtonX : kRoomButtonX;
  button_->y = scene ? kSceneButtonY : kRoomButtonY;
}

// Records what was running before stopping it, so that release restarts only those things.
// hold(true) and hold(false) must alternate: a second hold would record everything as stopped, and
// a stray release would overwrite autoPlay with a stale value.
void HistoryPanel::hold(bool on) {
  StoryFields* S = ctx_.play ? &story(ctx_) : nullptr;
  if (on) {
    heldTyping_ = S && S->typing && S->typing->running();
    if (heldTyping_) S->typing->pause();
    // Keeps the timer itself, not just a flag, so release restarts this same fade even if the
    // story's _timer has been replaced meanwhile.
    heldFade_ = S && S->_timer && S->_timer->running() ? S->_timer : nullptr;
    if (heldFade_) heldFade_->stop();
    heldAuto_ = ctx_.plot.autoPlay;
    ctx_.plot.autoPlay = false;  // fast-forward would go on under the panel
    heldClock_ = ctx_.time.running();
    if (heldClock_) ctx_.time.stopTime();
    return;
  }
  if (heldTyping_ && S && S->typing) S->typing->resume();
  if (heldFade_) heldFade_->start();
  heldFade_.reset();
  ctx_.plot.autoPlay = heldAuto_;
  if (heldClock_) ctx_.time.startTime();
  heldTyping_ = heldAuto_ = heldClock_ = false;
}

void HistoryPanel::open() {
  // Also protects hold(), which must not run twice for one opening.
  if (shown()) return;
  Clip* top = ctx_.game.MC;
  if (!top) return;
  panel_ = ctx_.stage.instantiate("HistoryPanel");
  if (!panel_) panel_ = ctx_.stage.createEmptyClip();
  panel_->name = "HistoryPanel";
  if (Clip* a = panel_->clip("down")) a->gotoAndStop(2);
  if (Clip* a = panel_->clip("up")) a->gotoAndStop(1);
  top->addChild(panel_);
  // Nothing under the panel hears the pointer while it is up.
  for (EventType t : {EventType::Press, EventType::Move})
    panelIds_.push_back(panel_->on(t, [](Event& e) { e.stopPropagation(); }));
  panelIds_.push_back(panel_->on(EventType::Release, [this](Event& e) { onRelease(e); }));
  hold(true);
  // The order matters: build() sets contentH_, maxScroll() derives from it, and place() needs the
  // final scroll_.
  build();
  scroll_ = maxScroll();  // the newest lines first
  place();
  ctx_.sounds.f_sound("on");
}

void HistoryPanel::close() {
  // Leaving here when no panel exists keeps hold(false) from running without a matching
  // hold(true).
  if (!panel_) return;
  for (ListenerId id : panelIds_) panel_->off(id);
  panelIds_.clear();
  panel_->removeFromParent();
  panel_.reset();
  list_.reset();
  rows_.clear(), tops_.clear(), heights_.clear();
  hold(false);
}

void HistoryPanel::onRelease(Event& e) {
  e.stopPropagation();
  auto hit = [&](const char* name) {
    DisplayObject* o = panel_ ? panel_->child(name) : nullptr;
    return o && o->hitTestPoint(ctx_.stage.mouseX(), ctx_.stage.mouseY(), true);
  };
  if (hit("back")) {
    ctx_.sounds.f_sound("off");
    close();
  } else if (hit("up")) {
    scrollBy(-kStep);
  } else if (hit("down")) {
    scrollBy(kStep);
  } else if (std::abs(ctx_.stage.mouseX() - kTrackX) <= 10 && ctx_.stage.mouseY() >= kTrackTop &&
             ctx_.stage.mouseY() <= kTrackBottom) {
    // a click in the groove pages towards it
    const DisplayObject* thumb = panel_->child("thumb");
    // The thumb's middle decides the direction. A page is 370 - 54 = 316, so one step of the
    // previous view stays in sight.
    const double at = thumb ? thumb->y + kThumbH / 2 : kTrackTop;
    scrollBy(ctx_.stage.mouseY() < at ? -(kListH - kStep) : kListH - kStep);
  }
}

bool HistoryPanel::key(const std::string& k) {
  if (shown()) {
    if (k == "history" || k == "back" || k == "escape" || k == Stage::kRightClick) close();
    else if (k == "wheelup" || k == "up") scrollBy(-kStep);
    else if (k == "wheeldown" || k == "down") scrollBy(kStep);
    else if (k == "pageup") scrollBy(-(kListH - kStep));
    else if (k == "pagedown") scrollBy(kListH - kStep);
    return true;  // nothing under the panel hears a key while it is up
  }
  // In exploration the wheel doesn't open the panel, only the history key does.
  const bool wheelOnStory = k == "wheelup" && ctx_.plot.now_plot >= 0;
  if ((k == "history" || wheelOnStory) && canOpen()) {
    open();
    return true;
  }
  return false;
}

// Zero when everything fits; content 500 high in the 370 window gives 130.
double HistoryPanel::maxScroll() const { return std::max(0.0, contentH_ - kListH); }

void HistoryPanel::scrollBy(double dy) {
  scroll_ = std::clamp(scroll_ + dy, 0.0, maxScroll());
  place();
}

void HistoryPanel::build() {
  list_ = ctx_.stage.createEmptyClip();
  list_->name = "list";
  // Clicks are resolved by coordinates in onRelease(), so the list needs no pointer events of its
  // own.
  list_->mouseEnabled = list_->mouseChildren = false;
  // The rows draw only inside the well, also the ones half scrolled out.
  list_->drawClip = Rect{kListX, kListY, kListW, kListH};
  DisplayObject* thumb = panel_->child("thumb");
  // Inserting at the thumb's index puts the list just beneath it, so the thumb is drawn over the
  // rows.
  const int at = thumb ? panel_->childIndex(thumb) : int(panel_->children().size());
  panel_->addChildAt(list_, at);
  if (DisplayObject* empty = panel_->child("empty")) empty->visible = history_.entries().empty();

  const Store& s0 = ctx_.sl.s0();
  // Read once per build, so a changed text setting shows at the next opening.
  const bool large = TextStyle::large(s0), solid = TextStyle::contrast(s0);
  TextMeasurer* m = ctx_.stage.measurer();
  double y = 0;
  const HistoryEntry* prev = nullptr;
  for (const HistoryEntry& e : history_.entries()) {
    if (prev && (prev->scene != e.scene || prev->module != e.module)) {
      // a new scene (or part of one): a faint rule sets it apart
      if (auto rule = ctx_.stage.instantiate("HistoryRule")) {
        rule->mouseEnabled = false;
        list_->addChild(rule);
        // rows_, tops_ and heights_ are parallel arrays that place() reads by one index; every row
        // must push to all three.
        rows_.push_back(rule);
        tops_.push_back(y + kRuleGap / 2 - kRowGap / 2);
        heights_.push_back(1);
      }
      // Added even when the rule symbol is missing, so scenes stay spaced apart: 10 from the
      // previous row plus 16 here makes 26.
      y += kRuleGap - kRowGap;
    }
    TextDef d;
    d.html = true;
    d.multiline = true;
    d.size = (e.kind == HistoryEntry::Kind::Speech ? 18 : 16) + (large ? 2 : 0);
    d.color = e.kind == HistoryEntry::Kind::Speech ? kTextHi : kText;
    d.w = kListW - 2 * kRowInset;
    d.h = 24;
    d.leading = 6;
    if (solid) d.bg = true, d.bgColor = 0x000000, d.bgAlpha = 1;
    auto t = ctx_.stage.createText(d);
    t->setHtmlText(markup(e));
    t->mouseEnabled = false;
    // The height can be known only after the text is wrapped: the last line's top plus one line
    // height and 2 spare. Without a measurer a line counts as 1.25 times the size, 22.5 for size
    // 18.
    const auto laid = layoutText(*t, m);
    const double lineH = (m ? m->lineHeight(t->size()) : t->size() * 1.25);
    t->height = laid.empty() ? lineH + 4 : laid.back().y + lineH + 2;
    list_->addChild(t);
    rows_.push_back(t);
    tops_.push_back(y);
    heights_.push_back(t->height);
    y += t->height + kRowGap;
    prev = &e;
  }
  // Takes off the gap after the last row. An empty history would give -10, hence the floor at 0.
  contentH_ = std::max(0.0, y - kRowGap);
}

void HistoryPanel::place() {
  if (!panel_) return;
  for (size_t i = 0; i < rows_.size(); ++i) {
    DisplayObject& r = *rows_[i];
    // Rules are clips and start at the list's edge; text rows are inset.
    r.x = kListX + (r.asClip() ? 0 : kRowInset);
    r.y = kListY + tops_[i] - scroll_;
    // rows out of the window are not drawn at all
    r.visible = r.y + heights_[i] > kListY && r.y < kListY + kListH;
  }
  const double ms = maxScroll();
  if (DisplayObject* thumb = panel_->child("thumb")) {
    thumb->visible = ms > 0;
    // The thumb's top travels 458 - 156 - 44 = 258, so halfway through the list it sits at 156 +
    // 129 = 285. The test on ms also avoids dividing by zero.
    thumb->y = kTrackTop + (ms > 0 ? (scroll_ / ms) * (kTrackBottom - kTrackTop - kThumbH) : 0);
  }
  // The arrows are dimmed when there is nothing to scroll.
  for (const char* n : {"up", "down"})
    if (DisplayObject* a = panel_->child(n)) a->alpha = ms > 0 ? 1 : 0.4;
}

}  // namespace qm
