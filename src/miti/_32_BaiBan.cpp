/*
 * Runs one keypad through two stages, next to a separate whiteboard close-up. Releases inside the
 * panel go to press, which collects entries in attempt_ and checks them at three while zt is 0, at
 * nine afterwards; other releases go to closeUpStep and whiteboard. Opening the whiteboard sets
 * re, without which ff_re rejects the door code. Both checks end in showMiti, which empties the
 * attempt and shows the text for the current zt.
 */
#include "miti/_32_BaiBan.h"

#include <algorithm>

#include "runtime/TextField.h"
#include "shell/Ctx.h"
#include "shell/Main.h"
#include "world/Room.h"

namespace qm {

_32_BaiBan::_32_BaiBan(Ctx& ctx) : Miti(ctx, 32) {
  name = "白版谜题";
  info = {"密码错误。", "密码正确，门锁解除。", "门锁已解除。", "密码正确。"};
  dj = true;
}

std::string _32_BaiBan::display() const {
  if (zt == 0) return "";
  if (zt == 1) return "Access";
  return kClueTexts[zt == 2 ? 0 : 1];
}

bool _32_BaiBan::closeUpOpen() const {
  if (Miti::closeUpOpen()) return true;
  Clip* board = thirdClip();
  return ctx_.main.zt == 4 && board && board->visible;
}

void _32_BaiBan::showMiti() {
  attempt_.clear();
  releaseKeys();
  const std::string text = display();
  eachCopy([&](Clip& c) {
    if (TextField* show = c.text("show")) show->setText(text);
    if (Clip* note = c.clip("note"))
      if (TextField* t = note->text("t")) t->setText("%");
  });
}

void _32_BaiBan::solve(double x, double y) {
  // a right door code closes the panel itself; the same release must not reopen anything
  if (insidePanel(x, y) && !onCloseKey(x, y)) {
    press(x, y);
    return;
  }
  closeUpStep(x, y);
  whiteboard(x, y);
}

// The keys that stand for the panel's entries: ten digits, clear and note.
namespace {
const char* const kKeys[] = {"b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "clear", "note"};
}

void _32_BaiBan::mouseDown(double x, double y) {
  Clip* panel = mainClip();
  // State 4 also holds while the whiteboard is open, so the panel's own visibility is checked as
  // well.
  if (ctx_.main.zt != 4 || !panel || !panel->visible) return;
  for (const char* k : kKeys)
    if (Clip* key = panel->clip(k); key && key->hitTestPoint(x, y, true)) key->gotoAndStop(2);
}

void _32_BaiBan::releaseKeys() {
  eachCopy([](Clip& c) {
    for (const char* k : kKeys)
      if (Clip* key = c.clip(k)) key->gotoAndStop(1);
  });
}

void _32_BaiBan::press(double x, double y) {
  Clip* panel = mainClip();
  clearMessage();
  releaseKeys();
  TextField* show = panel->text("show");
  if (const int k = keyAt(panel, "b", 0, 9, x, y); k >= 0) {
    if (attempt_.empty() && show) show->setText("");
    attempt_.push_back(std::to_string(k));
  } else if (DisplayObject* n = panel->child("note"); n && n->hitTestPoint(x, y, true)) {
    // A note press fills a place like a digit: 4, note, 7 still passes the door check, while a dot
    // in any group of the clue code spoils it.
    attempt_.push_back(".");
  } else if (DisplayObject* c = panel->child("clear"); c && c->hitTestPoint(x, y, true)) {
    sound("select");
    showMiti();
    return;
  } else {
    return;
  }
  sound("select");
  if (show) show->setText(show->text() + "*");
  if (zt == 0 && attempt_.size() == 3) checkDoorCode();
  else if (zt > 0 && attempt_.size() == 9) checkClueCode();
}

// Order free: every required digit somewhere among the three presses.
void _32_BaiBan::checkDoorCode() {
  bool all = true;
  // The repeated 4 in kRequired is met by a single press: 7, 1, 4 passes, 4, 4, 1 does not.
  for (int d : kRequired) all = all && std::find(attempt_.begin(), attempt_.end(), std::to_string(d)) != attempt_.end();
  if (ff_re() && all) {
    f_ok();
    ctx_.main.zt = 1;
    if (Clip* m = mainClip()) m->visible = false;
  } else {
    wrongCode();
  }
  // Needed after a failure too: press tests for exactly three entries, so leftovers would keep a
  // later attempt from being checked.
  showMiti();
}

// Three groups of three presses, read as numbers, in any order.
void _32_BaiBan::checkClueCode() {
  std::vector<std::string> groups;
  // Presses 8 2 5 5 8 2 2 5 8 become 825, 582 and 258, which together satisfy kClueCode.
  for (size_t g = 0; g < 3; ++g) groups.push_back(attempt_[g * 3] + attempt_[g * 3 + 1] + attempt_[g * 3 + 2]);
  bool all = true;
  for (int n : kClueCode) all = all && std::find(groups.begin(), groups.end(), std::to_string(n)) != groups.end();
  if (all) {
    if (ctx_.play && ctx_.play->miti().size() > size_t(kMask)) {
      // A reference into puzzle 31's own state, whose ff_re reads slot 2; a shorter array is
      // padded with nulls first.
      auto& arr = ctx_.play->miti()[size_t(kMask)]->re_arr;
      while (arr.size() < 3) arr.push_back(nullptr);
      arr[2] = true;
    }
    // From 1 or 3 it goes to 2, from 2 to 3, so repeating the code alternates the clue texts.
    zt = zt == 2 ? 3 : 2;
    sound("on");
    say(3);
  } else {
    zt = 1;
    sound("unlock");
    say(2);
  }
  showMiti();
}

void _32_BaiBan::f_ok() {
  zt = 1;
  setDoorPair(kDoorA, kDoorB, 1);
  redrawView();
  sound("unlock");
  say(1);
}

// The whiteboard: a close-up of its own, after the keypad's in each release.
Clip* _32_BaiBan::boardOpener() const {
  Clip* opener = clipOf("s_t_m");
  if (!thirdClip() || !opener || ctx_.main.zt != 1 || heldItem() != -1 || !opener->visible) return nullptr;
  return opener;
}

void _32_BaiBan::clickTargets(std::vector<DisplayObject*>& out) const {
  Miti::clickTargets(out);
  if (Clip* o = boardOpener()) out.push_back(o);
}

void _32_BaiBan::whiteboard(double x, double y) {
  Clip* board = thirdClip();
  Clip* opener = clipOf("s_t_m");
  if (!board || !opener) return;
  if (ctx_.main.zt == 1) {
    if (boardOpener() != opener || !opener->hitTestPoint(x, y, true)) return;
    board->visible = true;
    ctx_.main.zt = 4;
    // Closing the board leaves this set, so one look is enough for ff_re.
    re = 1;
  } else if (ctx_.main.zt == 4 && board->visible) {
    Clip* view = ctx_.play ? ctx_.play->room().viewClip() : nullptr;
    if (!view || !view->hitTestPoint(x, y, true) || board->hitTestPoint(x, y, true)) return;
    board->visible = false;
    ctx_.main.zt = 1;
    clearMessage();
  }
}

}  // namespace qm
