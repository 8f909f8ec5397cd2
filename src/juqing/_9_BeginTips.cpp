/*
 * Offers the meeting-room hints one at a time: triggers tests the conditions in a fixed order and
 * starts the first one that holds, and module then appends the lines for that number.
 */
#include "juqing/_9_BeginTips.h"

#include "shell/Ctx.h"
#include "shell/Main.h"
#include "world/Door.h"

namespace qm {

using json = nlohmann::json;

_9_BeginTips::_9_BeginTips(Ctx& ctx) : Plot(ctx, 9, 10) {}

void _9_BeginTips::triggers(double, double) {
  const Door& door = ctx_.play->door();
  // 0 means no hint is due. When several conditions hold at once, the lowest unplayed number wins
  // and the rest wait for a later call. Hints 4 and 5 cannot compete, since 4 needs item 0 not yet
  // got and 5 needs it got.
  int m = 0;
  if (inRoom(1) && !played(1)) m = 1;
  else if (itemGot(18) && !played(2)) m = 2;
  else if (inView(1, 2) && !played(3)) m = 3;
  else if (itemGot(60) && !itemGot(0) && !played(4)) m = 4;
  else if (door.door == 211 && door.d[211].state == 0 && itemGot(0) && !played(5)) m = 5;
  if (m > 0) start(m, false);
}

void _9_BeginTips::module(int m) {
  switch (m) {
    case 1:
      add(json::array({0, "桌上好像放着什么东西。"}));
      add(json::array({0, "凑近看看吧，说不定用得上。"}));
      add(json::array({"tips", 9, "拾取场景中的物品。"}));
      break;
    case 2:
      add(json::array({0, "是个上了锁的密码盒，摇一摇，里面有东西在响。"}));
      add(json::array({0, "锁要四位数字……盒盖上还刻着一颗小小的骰子。"}));
      add("骰子……这间屋子里，会不会还有别的骰子？");
      add(json::array({-1, "【提示：【双击】右侧道具栏中的道具可对道具进行仔细调查。】"}));
      break;
    case 3:
      add("投影仪还亮着，幕布上是散会时没关掉的最后一页：四颗骰子排成一行，中间画着小小的箭头。");
      add(json::array({"tips", 14, "使用拍照功能，记录场景中出现的线索。"}));
      break;
    case 4:
      add(json::array({0, "这两样东西……也许能拼到一起用。"}));
      add(json::array({"tips", 6, "使用物品查看功能，组合物品。"}));
      break;
    case 5:
      add(json::array({0, "门锁住了。刚才拿到的东西，或许能打开它。"}));
      add(json::array({"tips", 10, "使用物品解开机关。"}));
      break;
    default:
      break;
  }
}

}  // namespace qm
