/*
 * Steps a lever box through zt 0, 1 and 2, each drawn as frame zt + 1. While it is locked, a click
 * goes to levers::bump, whose callback tests the setting against the target; later clicks open the
 * cabinet and then reach the loudspeaker.
 */
#include "miti/_19_Switch.h"

#include "miti/Levers.h"

namespace qm {

_19_Switch::_19_Switch(Ctx& ctx) : Miti(ctx, 19) {
  name = "电闸谜题（封闭空间数）";
  info = {"密码错误。", "密码正确，门锁解除。", "一个喇叭。"};
  re_arr = nlohmann::json::array({nlohmann::json(std::vector<int>(kLevers, 0)), nlohmann::json(kTarget)});
}

bool _19_Switch::ff_re() { return obtained(kBrickItem); }

void _19_Switch::f_ok() {
  zt = 1;
  setDoorPair(kDoors[0], kDoors[1], 1);
  say(1);
  sound("unlock");
}

void _19_Switch::solve(double x, double y) {
  if (closeUpStep(x, y) != CloseUp::None || !insidePanel(x, y)) return;
  if (zt == 0) {
    levers::bump(mainClip(), re_arr[0], x, y, [this] {
      if (re_arr[0] == re_arr[1] && ff_re()) f_ok();
      else sound("lock");
      // before the story powers it the box cannot answer any setting: say so, whatever is set
      if (zt == 0 && !ff_re()) sayText(kUnpowered);
      showMiti();
      // Read after f_ok may have set zt to 1, so the result tells bump whether the box is still
      // locked.
      return zt == 0;
    });
  } else if (zt == 1) {
    zt = 2;
    showMiti();
    sound("on");
  } else if (Clip* m = mainClip()) {
    if (DisplayObject* laba = m->child("laba"); laba && laba->hitTestPoint(x, y, true)) say(2);
  }
}

void _19_Switch::showMiti() {
  eachCopy([this](Clip& c) {
    c.gotoAndStop(int(zt) + 1);
    levers::draw(c, re_arr[0]);
  });
}

}  // namespace qm
