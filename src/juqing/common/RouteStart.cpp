/*
 * Applies route 4's starting state to doors, a puzzle and an item once, at construction. An
 * instance made with the rule also listens to every frame and keeps one puzzle mark set after room
 * 117 has been visited.
 */
#include "juqing/common/RouteStart.h"

#include "shell/Ctx.h"
#include "shell/Main.h"
#include "world/Door.h"
#include "world/Map.h"

namespace qm {

Special::Special(Ctx& ctx, bool withRule) : ctx_(ctx) {
  if (ctx.line.line_index == 4 && ctx.play) {
    Main& play = *ctx.play;
    for (int n : {119, 120, 121, 122}) play.door().d[size_t(n)].state = 1;
    if (play.miti().size() > 19) play.miti()[19]->zt = 2;
    if (play.items().size() > 80) play.items()[80]->get = 1;
  }
  // Registered whatever the route is, because this instance can exist before the route is chosen;
  // frame checks the route itself.
  if (withRule && ctx.game.MC) frameId_ = ctx.game.MC->on(EventType::EnterFrame, [this](Event&) { frame(); });
}

Special::~Special() {
  if (frameId_ && ctx_.game.MC) ctx_.game.MC->off(frameId_);
}

void Special::frame() {
  if (!ctx_.play || ctx_.line.line_index != 4 || !ctx_.play->map().visited(117)) return;
  auto& miti = ctx_.play->miti();
  if (miti.size() < 2) return;
  auto& arr = miti[1]->re_arr;
  if (!arr.is_array()) arr = nlohmann::json::array();
  // Only the first entry is written, so the puzzle's other marks survive the repeat on each frame.
  if (arr.empty()) arr.push_back(1);
  else arr[0] = 1;
}

}  // namespace qm
