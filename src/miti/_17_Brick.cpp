/*
 * Runs a lock with two independent conditions, the code state zt and the recess flag re, and opens
 * the door pair when the second of them comes true. A release goes through solve, which tries the
 * recess in the room first, then the keys of the open panel, then the shared close-up handling.
 * re_arr carries the recess item, the code and the clue digits, while attempt_ holds the digits of
 * the current try and is emptied on each redraw.
 */
#include "miti/_17_Brick.h"

#include <algorithm>

#include "item/Item.h"
#include "item/Wpl.h"
#include "miti/Greeter.h"
#include "runtime/TextField.h"
#include "shell/Ctx.h"

namespace qm {

_17_Brick::_17_Brick(Ctx& ctx) : Miti(ctx, 17) {
  name = "砖头和密码器谜题";
  info = {"密码错误。",       "门锁解除。",       "机关已破解。",
          "密码正确，门锁解除。", "装入了道具。",     "毫无反应，机关未启动。",
          "一个长方形凹槽。"};
  re = 1;
  Greeter g = greeter();
  std::vector<int> digits = Greeter::range(1, 10);
  std::vector<int> clue = g.rndOrderRange(digits, 4);
  std::sort(clue.begin(), clue.end());
  // The code is the ascending complement of the four clue digits: clue 2, 4, 7, 9 gives 1, 3, 5,
  // 6, 8. Order counts when it is typed.
  nlohmann::json code = nlohmann::json::array();
  for (int d = 1; d <= 9; ++d)
    if (std::find(clue.begin(), clue.end(), d) == clue.end()) code.push_back(d);
  re_arr = nlohmann::json::array({kBrick, code, clue});
}

std::string _17_Brick::refusal() const { return zt != 0 ? info[2] : info[5]; }

void _17_Brick::showMiti() {
  attempt_.clear();
  if (Clip* t = thirdClip()) t->gotoAndStop(re == 1 ? 2 : 1);
  eachCopy([&](Clip& c) {
    for (int k = 1; k <= 9; ++k)
      if (Clip* key = c.clip("b" + std::to_string(k))) key->gotoAndStop(1);
    if (Clip* key = c.clip("clear")) key->gotoAndStop(1);
  });
  showEntry();
}

void _17_Brick::showEntry() {
  std::string typed;
  for (int d : attempt_) typed += std::to_string(d);
  eachCopy([&](Clip& c) {
    if (TextField* show = c.text("show")) show->setText(zt == 0 ? typed : "已解锁");
  });
}

void _17_Brick::solve(double x, double y) {
  recess(x, y);
  if (zt == 0 && insidePanel(x, y)) press(x, y);
  closeUpStep(x, y);
}

// Takes a brick in or gives it back, whatever the code's state.
void _17_Brick::recess(double x, double y) {
  Clip* t = thirdClip();
  if (ctx_.main.zt != 1 || !t || !t->visible || !t->hitTestPoint(x, y, true)) return;
  const int held = heldItem();
  if (re == 0) {
    Item* brick = item(held);
    if (brick && brick->link == tag::kBrick) {
      re = 1;
      // Remembers which brick went in, so that taking it out hands back the same item.
      re_arr[0] = held;
      wpl()->subItem(held);
      if (zt == 1) {
        setDoorPair(kDoorA, kDoorB, 1);
        say(1);
        sound("unlock");
      } else {
        say(4);
        sound("on");
      }
    } else {
      say(6);
    }
  } else if (held == -1) {
    re = 0;
    give(re_arr[0].is_number() ? re_arr[0].get<int>() : kBrick);
    // zt stays 1 here, so putting a brick back opens the doors again without retyping the code.
    setDoorPair(kDoorA, kDoorB, 0);
    sound("on");
  }
  showMiti();
}

bool _17_Brick::codeEntered() const {
  // A partly typed code fails on its size alone, so press can ask after each digit.
  if (re_arr.size() < 2 || !re_arr[1].is_array() || re_arr[1].size() != attempt_.size()) return false;
  for (size_t i = 0; i < attempt_.size(); ++i)
    if (re_arr[1][i] != attempt_[i]) return false;
  return true;
}

void _17_Brick::press(double x, double y) {
  Clip* panel = mainClip();
  const int k = keyAt(panel, "b", 1, 9, x, y);
  clearMessage();
  for (int i = 1; i <= 9; ++i)
    if (Clip* key = panel->clip("b" + std::to_string(i))) key->gotoAndStop(1);
  if (Clip* c = panel->clip("clear")) {
    c->gotoAndStop(1);
    if (k < 0 && c->hitTestPoint(x, y, true)) {
      attempt_.clear();
      sound("select");
      showEntry();
      return;
    }
  }
  if (k < 0) return;
  attempt_.push_back(k);
  // Until obtained(kBrick) holds, even the right digits fall through and are rejected at the fifth
  // press.
  if (obtained(kBrick) && codeEntered()) {
    zt = 1;
    setDoorPair(kDoorA, kDoorB, 1);
    say(3);
    sound("unlock");
  } else if (attempt_.size() >= size_t(kCodeLength)) {
    attempt_.clear();
    wrongCode();
  } else {
    sound("select");
  }
  showEntry();
}

void _17_Brick::mouseDown(double x, double y) {
  if (ctx_.main.zt != 4 || !closeUpOpen()) return;
  Clip* panel = mainClip();
  for (int i = 1; i <= 9; ++i)
    if (Clip* key = panel->clip("b" + std::to_string(i)); key && key->hitTestPoint(x, y, true)) key->gotoAndStop(2);
  if (Clip* c = panel->clip("clear"); c && c->hitTestPoint(x, y, true)) c->gotoAndStop(2);
}

}  // namespace qm
