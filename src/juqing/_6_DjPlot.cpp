/*
 * Lets the player have a puzzle solved by the character. f_plot and the item view remember which
 * puzzle is meant, triggers checks on a button hit whether it can be solved, and jumpRule leads
 * through the offer, the first-time warning and the solution or refusal. The remembered target
 * must survive until setValue has solved it.
 */
#include "juqing/_6_DjPlot.h"

#include "item/Item.h"
#include "juqing/Party.h"
#include "miti/Miti.h"
#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

using json = nlohmann::json;

// Three counters, but module 4 (the refusal) counts too.
_6_DjPlot::_6_DjPlot(Ctx& ctx) : Plot(ctx, 6, 3) {}

bool _6_DjPlot::triggerState() const { return ctx_.main.zt == 1 || ctx_.main.zt == 0.9; }

void _6_DjPlot::f_plot(double x, double y) {
  // In other states the last puzzle is kept, since the button may be pressed after its view has
  // gone.
  if (ctx_.main.zt == 1 || ctx_.main.zt == 4) now_miti = ctx_.miti.now_miti;
  Plot::f_plot(x, y);
}

void _6_DjPlot::triggers(double x, double y) {
  auto button = story(ctx_).djTips.lock();
  if (!button || !button->parent() || !button->hitTestPoint(x, y, true)) return;
  auto& items = ctx_.play->items();
  auto& miti = ctx_.play->miti();
  // A boxed puzzle in an item goes before one in the room; setValue must keep the same order.
  if (ck_item >= 0 && size_t(ck_item) < items.size()) canSolve = items[size_t(ck_item)]->ff_re();
  else canSolve = now_miti >= 0 && size_t(now_miti) < miti.size() && miti[size_t(now_miti)]->ff_re();
  start(1, false);
}

void _6_DjPlot::forget() { ck_item = now_miti = -1; }

int _6_DjPlot::jumpRule() {
  // The warning repeats until a puzzle has been solved this way, because module 3 is what counts
  // as played.
  if (now_module == 1 && !played(3)) {
    if (select == 1) return 2;
    forget();
    return now_module;
  }
  if (select == 1 && canSolve) {
    ++ctx_.plot.dj;
    // No forget here: module 3 still needs the target for its setValue line.
    return 3;
  }
  forget();
  return select == 1 ? 4 : now_module;
}

void _6_DjPlot::setValue() {
  auto& items = ctx_.play->items();
  auto& miti = ctx_.play->miti();
  if (ck_item >= 0 && size_t(ck_item) < items.size()) items[size_t(ck_item)]->f_ok();
  else if (now_miti >= 0 && size_t(now_miti) < miti.size()) miti[size_t(now_miti)]->f_ok();
  forget();
}

void _6_DjPlot::module(int m) {
  switch (m) {
    case 1:
      add(json::array({"select", "放弃思考，让游戏角色代解谜题", "容我再考虑一下", "", ""}));
      add("jump");
      break;
    case 2:
      add(json::array({-1, "【警告：一旦使用角色代解功能，通关后将无法获得评级和分数。】"}));
      add(json::array({"select", "已知悉，卡关了，决定让角色代解", "容我再考虑一下", "", ""}));
      add("jump");
      break;
    case 3:
      add(json::array({"pic", "黑屏"}));
      add(json::array({"setValue"}));
      add("……");
      add(json::array());
      add(json::array({"sound", "on"}));
      add("【谜题已被成功破解。】");
      break;
    case 4:
      add("【因缺少相关道具或线索，该谜题暂时无法解开。】");
      break;
    default:
      break;
  }
}

}  // namespace qm
