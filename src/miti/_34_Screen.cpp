/*
 * Makes its clip visible on a redraw while zt is 0, records that in re, and hides the clip again
 * when a click lands on its shape.
 */
#include "miti/_34_Screen.h"

#include "shell/Ctx.h"

namespace qm {

_34_Screen::_34_Screen(Ctx& ctx) : Miti(ctx, 34) {
  name = "如故屏保";
  re = false;
}

void _34_Screen::showMiti() {
  Clip* m = mainClip();
  if (!m || zt != 0) return;
  m->visible = true;
  re = true;
}

void _34_Screen::solve(double x, double y) {
  Clip* m = mainClip();
  if (!m || !m->visible || !m->hitTestPoint(x, y, true)) return;
  m->visible = false;
  sound("扑克");
}

}  // namespace qm
