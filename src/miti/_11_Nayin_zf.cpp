/*
 * Turns the room being drawn into a talisman number and reads that talisman out. groupOf gives 1
 * to 6, which showMiti uses as the frame and solve, less one, as the info entry.
 */
#include "miti/_11_Nayin_zf.h"

#include "shell/Ctx.h"

namespace qm {

_11_Nayin_zf::_11_Nayin_zf(Ctx& ctx) : Miti(ctx, 11) {
  name = "纳音咒符";
  for (const Group& g : kGroups)
    info.push_back(std::string("门上贴着一张符咒，朱砂写着“") + g.term + "”三个字。");
}

int _11_Nayin_zf::groupOf(int r) {
  // Room 138 is in the third list and gives 3: frame 3, info entry 2.
  for (int g = 0; g < int(std::size(kGroups)); ++g)
    for (int room : kGroups[g].rooms)
      if (room == r) return g + 1;
  return 0;
}

void _11_Nayin_zf::showMiti() {
  const int g = groupOf(room());
  if (g) eachCopy([&](Clip& c) { c.gotoAndStop(g); });
}

void _11_Nayin_zf::solve(double x, double y) {
  if (closeUpStep(x, y) != CloseUp::None) {
    // opening the close-up reads the talisman at once
    if (ctx_.main.zt == 4 && mainClip() && mainClip()->visible)
      if (const int g = groupOf(room())) say(g - 1);
    return;
  }
  if (insidePanel(x, y))
    if (const int g = groupOf(room())) say(g - 1);
}

}  // namespace qm
