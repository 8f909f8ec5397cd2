/*
 * Holds the current objective as an index into a fixed table and compares it with the index last
 * announced. The scene-end rules change the index; the per-frame check sees the difference and
 * writes the title to the story line and the history. Several changes made before exploration
 * resumes therefore give one announcement, of the last.
 */
#include "juqing/common/Aim.h"

#include "juqing/common/NewMission.h"
#include "shell/Ctx.h"
#include "shell/History.h"
#include "shell/Main.h"
#include "world/Room.h"

namespace qm {

Aim::Aim() = default;
Aim::~Aim() = default;

const std::vector<AimRow>& Aim::tt() {
  static const std::vector<AimRow> kRows = {
      {"寻找照片墙", "利用身边的物品和线索，找到那面挂满照片的墙。", {}, 0},
      {"查看照片墙", "查看照片墙", {}, 0},
      {"寻找出口", "四处探索，找到离开这里的出口。", {}, 0},
      {"继续寻找出口", "继续探索，找到离开这里的出口。", {}, 0},
      {"寻找武器", "找一件能当作武器防身的东西。", {}, 0},
      {"取回制服", "设法进入粉色区域，取回那套制服。", {4}, 47},
      {"进入暗道", "前往会议室，钻进那条暗道。", {}, 0},
      // the photos whose routes have no story: nothing to reach, and the way out named
      {"自由探索", "这张照片暂无剧情：可以随意探索大楼。想结束时，打开「选项」选「退出游戏」回到菜单。", {}, 0},
  };
  return kRows;
}

// s_aim at -1 differs from 2, so the opening objective is announced too; an aim of -1 is skipped
// by frame().
void Aim::init(int gameMode) {
  aim = gameMode == 2 ? -1 : 2;
  newAim = false;
  s_aim = -1;
  badge.reset();
}

// Without a matching row the objective stands: scene 0 ending on module 4 gives row 2, on module 8
// it changes nothing.
void Aim::f_newAim(int plot, int module) {
  struct Rule {
    int plot, from, to, aim;
  };
  static const Rule kRules[] = {{0, 7, 7, 0}, {0, 10, 10, 1}, {0, 1, 2, 7}, {0, 3, 5, 2}, {0, 6, 6, 7}, {2, 4, 4, 3},
                                {7, 5, 5, 4}, {30, 17, 17, 3}, {40, 7, 7, 5},  {40, 8, 8, 6}};
  for (const Rule& r : kRules)
    if (r.plot == plot && module >= r.from && module <= r.to) aim = r.aim;
}

void Aim::frame(Ctx& ctx) {
  if (badge) {
    badge->frame();
    if (badge->gone()) badge.reset();
  }
  if (ctx.main.zt != 1 || !ctx.main.begin || s_aim == aim || aim < 0 || size_t(aim) >= tt().size()) return;
  s_aim = aim;
  newAim = true;
  badge = std::make_unique<NewMission>(ctx);
  const std::string note = "<font color='#00ff00'>新任务：" + tt()[size_t(aim)].title + "</font>";
  if (TextField* t = ctx.main.MC ? ctx.main.MC->text("tt") : nullptr) t->setHtmlText(note);
  if (ctx.play) ctx.play->history().narration(-1, -1, note);  // the history keeps the new objective too
  if (ctx.play) ctx.play->room().turn();
  ctx.sounds.f_sound("on");
}

}  // namespace qm
