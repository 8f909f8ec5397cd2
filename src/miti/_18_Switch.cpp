/*
 * Takes the box from levers to open compartment. While zt is 0, solve passes the lever values in
 * re_arr[0] to levers::bump, whose callback compares them with the code in re_arr[1]; once they
 * match, the next release inside the panel opens the compartment.
 */
#include "miti/_18_Switch.h"

#include "miti/Greeter.h"
#include "miti/Levers.h"

namespace qm {

_18_Switch::_18_Switch(Ctx& ctx) : Miti(ctx, 18) {
  name = "电闸谜题（自制数字符号）";
  info = {"密码错误。", "密码正确。", " 打开了暗格。"};
  std::vector<int> digits = Greeter::range();
  // The code's digits are distinct, so levers all at 0 can never already match it.
  re_arr = nlohmann::json::array({nlohmann::json(std::vector<int>(kLevers, 0)),
                                  nlohmann::json(greeter().rndOrderRange(digits, kLevers))});
}

void _18_Switch::f_ok() {
  zt = 1;
  say(1);
  sound("on");
}

void _18_Switch::solve(double x, double y) {
  if (closeUpStep(x, y) != CloseUp::None || !insidePanel(x, y)) return;
  if (zt == 0) {
    levers::bump(mainClip(), re_arr[0], x, y, [this] {
      if (re_arr[0] == re_arr[1]) f_ok();
      else sound("lock");
      // Tells levers::bump whether the box is still unsolved.
      return zt == 0;
    });
  } else if (zt == 1) {
    zt = 2;
    say(2);
    sound("on");
  }
  showMiti();
}

void _18_Switch::showMiti() {
  eachCopy([this](Clip& c) {
    c.gotoAndStop(int(zt) + 1);
    levers::draw(c, re_arr[0]);
  });
  // Items lying in the compartment must follow the state just drawn.
  showItem(ctx_);
  // the chalked clue in the container, wherever it is in view
  if (Clip* clue = thirdClip())
    for (int k = 0; k < kLevers; ++k)
      if (Clip* g = clue->clip("m" + std::to_string(k))) g->gotoAndStop(re_arr[1][size_t(k)].get<int>() + 1);
}

}  // namespace qm
