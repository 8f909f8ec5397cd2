/*
 * Asks for the player's name and stores it. The field shows a grey placeholder that goes on focus
 * and comes back when the field is left empty; ok moves the game on, back returns it to state 0,
 * and both end in finish().
 */
#include "shell/ID.h"

#include "shell/Ctx.h"

namespace qm {

namespace {
constexpr unsigned kGrey = 0x666666, kWhite = 0xffffff;
}

ID::ID(Ctx& ctx) : Overlay(ctx, "ID") {
  Clip* top = ctx.game.MC;
  open(top, top);
  TextField* t = field();
  if (!t) return;
  t->maxChars = kMaxChars;
  focusIn_ = t->on(EventType::FocusIn, [this](Event&) {
    TextField* f = field();
    if (f && f->text() == kPlaceholder) {
      f->setText("");
      f->setTextColor(kWhite);
    }
  });
  focusOut_ = t->on(EventType::FocusOut, [this](Event&) {
    TextField* f = field();
    if (f && (f->text().empty() || f->text() == kPlaceholder)) showPlaceholder();
  });
  std::string stored = ctx.sl.s0().text("ID", kDefaultName);
  if (stored == kDefaultName) {
    showPlaceholder();
  } else {
    t->setText(stored);
    t->setTextColor(kWhite);
  }
  // Taken once the field is filled, so ok can tell an edit from an untouched field. With no stored
  // name it holds the placeholder, nothing is written and kDefaultName is used; a stored name
  // replaced by the placeholder is saved as kAnonymous.
  initial_ = t->text();
  if (TextField* tips = clip_->text("tips")) tips->setText("");
}

ID::~ID() {
  // Both listeners capture this, so they are taken off before the object goes.
  if (TextField* t = field()) t->off(focusIn_), t->off(focusOut_);
}

TextField* ID::field() const { return clip_ ? clip_->text("t") : nullptr; }

void ID::showPlaceholder() {
  TextField* t = field();
  t->setText(kPlaceholder);
  t->setTextColor(kGrey);
}

void ID::onRelease(Event&) {
  if (TextField* tips = clip_->text("tips")) tips->setText("");
  if (hit("ok")) {
    ctx_.game.zt = 0.9;
    Store& s0 = ctx_.sl.s0();
    s0.set("firstTime", false);
    std::string now = field() ? field()->text() : initial_;
    if (now != initial_) s0.set("ID", now == kPlaceholder ? std::string(kAnonymous) : now);
    ctx_.plot.name[0] = s0.text("ID", kDefaultName);
    ctx_.sounds.f_bgm("clear");
    finish();
  } else if (hit("back")) {
    ctx_.game.zt = 0;
    ctx_.game.gameMode = -1;
    finish();
  }
}

void ID::finish() {
  if (ctx_.stage.focus() == field()) ctx_.stage.setFocus(nullptr);
  close();
}

}  // namespace qm
