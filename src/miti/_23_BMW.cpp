/*
 * Collects key presses in attempt_ and compares them with kCode once three are in. showMiti
 * doubles as the reset: it releases the keys, empties the attempt and refreshes re and zt, so the
 * clear key, a wrong try and closing the panel all go through it.
 */
#include "miti/_23_BMW.h"

#include <algorithm>

#include "runtime/TextField.h"
#include "shell/Ctx.h"

namespace qm {

_23_BMW::_23_BMW(Ctx& ctx) : Miti(ctx, 23) {
  name = "密码器";
  info = {"。", "密码正确，门锁解除。", "门锁已解除。", "密码错误。"};
  re = false;
}

void _23_BMW::showMiti() {
  pressed_.fill(false);
  attempt_.clear();
  eachCopy([&](Clip& c) {
    c.gotoAndStop(1);
    for (int k = 1; k <= 9; ++k)
      if (Clip* key = c.clip("b" + std::to_string(k))) key->gotoAndStop(1);
    if (Clip* key = c.clip("clear")) key->gotoAndStop(1);
  });
  if (Clip* note = thirdClip()) {
    if (obtained(kShoe)) re = true;
    note->gotoAndStop(re == true ? 2 : 1);
  }
  // Doors opened by other means count as solved, so the keypad shows unlocked and takes no more
  // presses.
  if (doorState(kDoorA) == 1 && zt == 0) zt = 1;
  showEntry();
}

void _23_BMW::showEntry() {
  std::string typed;
  for (int k : attempt_) typed += (typed.empty() ? "" : " ") + std::to_string(k);
  eachCopy([&](Clip& c) {
    if (TextField* show = c.text("show")) show->setText(zt == 0 ? typed : "已解锁");
  });
}

void _23_BMW::solve(double x, double y) {
  if (zt == 0 && insidePanel(x, y)) press(x, y);
  closeUpStep(x, y);
}

void _23_BMW::press(double x, double y) {
  Clip* panel = mainClip();
  clearMessage();
  int k = -1;
  // A key already lit is passed over, so a digit cannot occur twice in one attempt.
  for (int i = 1; i <= 9 && k < 0; ++i)
    if (DisplayObject* key = panel->child("b" + std::to_string(i)); key && !pressed_[size_t(i)] && key->hitTestPoint(x, y, true))
      k = i;
  if (DisplayObject* c = panel->child("clear"); k < 0 && c && c->hitTestPoint(x, y, true)) {
    showMiti();  // every key released, the attempt cleared
    sound("select");
    return;
  }
  if (k < 0) return;
  pressed_[size_t(k)] = true;
  if (Clip* key = panel->clip("b" + std::to_string(k))) key->gotoAndStop(2);
  attempt_.push_back(k);
  showEntry();
  const bool right = attempt_.size() == kCode.size() && std::equal(attempt_.begin(), attempt_.end(), kCode.begin());
  // The right order alone is not enough: while re is false it is rejected like a wrong one.
  if (ff_re() && right) {
    f_ok();
  } else if (attempt_.size() >= kCode.size()) {
    showMiti();
    say(3);
    sound("lock");
  } else {
    sound("select");
  }
}

void _23_BMW::f_ok() {
  zt = 1;
  showEntry();
  setDoorPair(kDoorA, kDoorB, 1);
  say(1);
  sound("unlock");
}

}  // namespace qm
