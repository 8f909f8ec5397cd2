/*
 * Shows the talisman of the current room's group and reads its text on the message line. The group
 * number from groupOf ties the parts together: it is the clip frame and, less one, the info entry,
 * because the constructor fills info in group order.
 */
#include "miti/_11_Nayin_zf.h"

#include "juqing/Line.h"
#include "shell/Ctx.h"

namespace qm {

_11_Nayin_zf::_11_Nayin_zf(Ctx& ctx) : Miti(ctx, 11) {
  name = "纳音咒符";
  for (int g = 1; g <= int(std::size(kGroups)); ++g)
    info.push_back(std::string("门上贴着一张符咒，朱砂写着“") + kGroups[g - 1].term + "”三个字。" +
                   (warns(g) ? "朱砂鲜得刺眼，像是在提醒进门的人：这一带有凶险。"
                             : "笔画潦草，看不出什么意思，倒像是随手贴上去镇宅的。"));
}

bool _11_Nayin_zf::warns(int group) {
  if (group < 1 || group > int(std::size(kGroups))) return false;
  const std::string title = std::string(kGroups[group - 1].term) + "结局";
  for (int n = 0; n < Line::kEndings; ++n)
    if (Line::endingTitle(n) == title) return true;
  return false;
}

void _11_Nayin_zf::clickTargets(std::vector<DisplayObject*>& out) const {
  Miti::clickTargets(out);
  // Only the outline target goes; solve does not consult this list, so a plain talisman still
  // opens and reads.
  if (!warns(groupOf(room()))) std::erase(out, static_cast<DisplayObject*>(secondCopy()));
}

int _11_Nayin_zf::groupOf(int r) {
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
  // Opening and closing both land here; closing has put the play state back to 1, so state 4 tells
  // them apart.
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
