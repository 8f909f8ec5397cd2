/*
 * Sets the frames of the six clue clips t0 to t5 from re_arr[0], in room 117 only.
 */
#include "miti/_12_Seven.h"

#include "shell/Ctx.h"

namespace qm {

_12_Seven::_12_Seven(Ctx& ctx) : Miti(ctx, 12) {
  name = "";
  info = {"密码错误。", "门锁解除。", "门锁已解除。"};
  re_arr = nlohmann::json::array({nlohmann::json::array({1, 2, 3, 4, 5, 6})});
}

void _12_Seven::showMiti() {
  if (room() != kRoom) return;
  Clip* t = thirdClip();
  // The order is saved data, so its shape is checked before it is indexed.
  if (!t || re_arr.empty() || !re_arr[0].is_array()) return;
  const auto& order = re_arr[0];
  for (size_t k = 0; k < 6 && k < order.size(); ++k)
    if (Clip* c = t->clip("t" + std::to_string(k)); c && order[k].is_number()) c->gotoAndStop(order[k].get<int>());
}

}  // namespace qm
