/*
 * Counts knocks on nine wall tiles and breaks the tile whose knock makes the counts equal the
 * wanted ones. While the wall is whole, showMiti works out the wanted counts from another puzzle's
 * bores and clears those made; solve adds to them and compares.
 */
#include "miti/_22_Bug.h"

#include "item/Wpl.h"
#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

_22_Bug::_22_Bug(Ctx& ctx) : Miti(ctx, 22) {
  name = "蟑螂谜题";
  info = {"敲打墙面。", "瓷砖被敲破了。"};
  re_arr = nlohmann::json::array({nlohmann::json(std::vector<int>(kTiles, 0)),
                                  nlohmann::json(std::vector<int>(kTiles, 0))});
}

int _22_Bug::knocksFor(int bullet) {
  switch (bullet) {
    case 1: return 5;
    case 2: return 1;
    case 3: return 2;
    default: return 0;
  }
}

bool _22_Bug::ff_re() { return visited(kNoteRoom) && obtained(kDuckItem); }

void _22_Bug::solve(double x, double y) {
  Clip* m = mainClip();
  if (ctx_.main.zt != 1 || zt != 0 || !m || !m->visible || !m->hitTestPoint(x, y, true) || !obtained(kStickItem))
    return;
  if (Wpl* w = wpl()) w->sub_now_item();
  sound("敲打");
  if (ctx_.play) ctx_.play->rock();
  for (int k = 0; k < kTiles; ++k) {
    DisplayObject* tile = m->child("b" + std::to_string(k));
    if (!tile || !tile->hitTestPoint(x, y, false)) continue;
    re_arr[0][size_t(k)] = re_arr[0][size_t(k)].get<int>() + 1;
    // The match is exact, so a knock too many spoils the attempt until a redraw clears it. Bores 0
    // 3 0 1 0 5 2 0 4 want 0 2 0 5 0 0 1 0 0 knocks.
    if (ff_re() && re_arr[0] == re_arr[1]) {
      // Set before showMiti, which would otherwise clear the counts and show the whole wall.
      zt = k + 1;
      sound("on");
      say(1);
      showMiti();
    }
    break;
  }
}

void _22_Bug::showMiti() {
  if (zt == 0) {
    // the bullet panel's bores, row by row (re_arr[0] of puzzle 21)
    static const nlohmann::json kNone = nlohmann::json::array();
    const nlohmann::json& arr = ctx_.play ? ctx_.play->miti()[kBulletPuzzle]->re_arr : kNone;
    const nlohmann::json& bores = arr.is_array() && !arr.empty() && arr[0].is_array() ? arr[0] : kNone;
    for (int k = 0; k < kTiles; ++k) {
      re_arr[1][size_t(k)] = knocksFor(size_t(k) < bores.size() ? bores[size_t(k)].get<int>() : 0);
      re_arr[0][size_t(k)] = 0;
    }
  }
  if (Clip* m = mainClip()) m->gotoAndStop(int(zt) + 1);
  showItem(ctx_);
}

}  // namespace qm
