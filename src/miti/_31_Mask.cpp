/*
 * Draws a four-digit code with one clue number per digit, then checks keypad entries against that
 * code. A release inside the panel goes from solve to press, which edits the attempt in re_arr[0]
 * and compares it with re_arr[1] once four digits are in. The right code counts only when ff_re
 * also finds the flag in re_arr[2] set and the card obtained. showMiti, which f_ok also calls,
 * empties the attempt on each redraw.
 */
#include "miti/_31_Mask.h"

#include "runtime/TextField.h"
#include "shell/Ctx.h"

namespace qm {

_31_Mask::_31_Mask(Ctx& ctx) : Miti(ctx, 31) {
  name = "防毒口罩谜题";
  info = {"密码错误。", "密码正确。"};
  dj = true;
  nlohmann::json code = nlohmann::json::array(), clue = nlohmann::json::array();
  // straight from the random source: the digit, then whether the card writes it backwards
  for (int i = 0; i < kLength; ++i) {
    // A draw of 0.5 gives int(4.5) + 1 = 5. Each digit has its own draw, so digits may repeat.
    const int d = int(ctx.rng.uniform() * 9) + 1;
    code.push_back(d);
    clue.push_back(int(ctx.rng.uniform() * 2) == 1 ? kTable[size_t(d)] : reversed(kTable[size_t(d)]));
  }
  re_arr = nlohmann::json::array({nlohmann::json::array(), code, false});
  re = clue;
}

// Peels off the last digit and appends it to r: 3817 gives 7, 71, 718, then 7183.
int _31_Mask::reversed(int n) {
  int r = 0;
  for (; n > 0; n /= 10) r = r * 10 + n % 10;
  return r;
}

bool _31_Mask::ff_re() { return re_arr.size() > 2 && re_arr[2] == true && obtained(kCard); }

void _31_Mask::showMiti() {
  re_arr[0] = nlohmann::json::array();
  const int frame = int(zt) + 1;
  eachCopy([&](Clip& c) {
    c.gotoAndStop(frame);
    // the keys show pressed by dimming; their lit frame stays unused
    for (int k = 1; k <= 9; ++k)
      if (Clip* b = c.clip("b" + std::to_string(k))) {
        b->alpha = 1;
        b->gotoAndStop(1);
      }
    if (Clip* b = c.clip("clear")) {
      b->alpha = 1;
      b->gotoAndStop(1);
    }
  });
  showEntry();
  if (mainClip()) Miti::showItem(ctx_);  // the items lying inside it follow its frame
  // Drawing where a third clip exists sets the flag ff_re needs; puzzle 32's clue code sets the
  // same slot.
  if (thirdClip()) re_arr[2] = true;
}

void _31_Mask::showEntry() {
  std::string typed;
  if (re_arr[0].is_array())
    for (const auto& d : re_arr[0])
      if (d.is_number_integer()) typed += std::to_string(d.get<int>());
  eachCopy([&](Clip& c) {
    if (TextField* show = c.text("show")) show->setText(typed);
  });
}

void _31_Mask::solve(double x, double y) {
  if (zt == 0 && insidePanel(x, y)) press(x, y);
  closeUpStep(x, y);
}

void _31_Mask::press(double x, double y) {
  Clip* panel = mainClip();
  clearMessage();
  for (int k = 1; k <= 9; ++k)
    if (DisplayObject* b = panel->child("b" + std::to_string(k))) b->alpha = 1;
  if (DisplayObject* b = panel->child("clear")) b->alpha = 1;
  auto& attempt = re_arr[0];
  if (DisplayObject* c = panel->child("clear"); c && c->hitTestPoint(x, y, true)) {
    c->alpha = 1;
    attempt = nlohmann::json::array();
    sound("select");
    showEntry();
    return;
  }
  for (int k = 1; k <= 9; ++k)
    if (DisplayObject* b = panel->child("b" + std::to_string(k)); b && b->hitTestPoint(x, y, true)) {
      attempt.push_back(k);
      sound("select");
    }
  showEntry();
  if (attempt.size() < size_t(kLength)) return;
  // Right digits entered before ff_re holds are treated as wrong and wiped, so they must be typed
  // again.
  if (ff_re() && attempt == re_arr[1]) {
    f_ok();
  } else {
    attempt = nlohmann::json::array();
    wrongCode();
    showEntry();
  }
}

void _31_Mask::f_ok() {
  // Must rise before showMiti, which picks frame zt + 1.
  zt += 1;
  showMiti();
  sound("on");
  say(1);
}

void _31_Mask::mouseDown(double x, double y) {
  if (ctx_.main.zt != 4 || zt != 0 || !insidePanel(x, y)) return;
  Clip* panel = mainClip();
  for (int k = 1; k <= 9; ++k)
    if (DisplayObject* b = panel->child("b" + std::to_string(k)); b && b->hitTestPoint(x, y, true)) {
      b->alpha = 0.5;
      return;
    }
  if (DisplayObject* c = panel->child("clear"); c && c->hitTestPoint(x, y, true)) c->alpha = 0.5;
}

}  // namespace qm
