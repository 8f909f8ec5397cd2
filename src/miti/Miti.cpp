#include "miti/Miti.h"

#include "shell/Ctx.h"

namespace qm {

Miti::Miti(Ctx& ctx, int i) : index(i), ctx_(ctx) {}

Clip* Miti::clipOf(const std::string& prefix) const {
  Clip* view = ctx_.main.MC ? ctx_.main.MC->clip("mc") : nullptr;
  Clip* layer = view ? view->clip("r") : nullptr;
  return layer ? layer->clip(prefix + std::to_string(index)) : nullptr;
}

void Miti::getMiti(const Event& e) {
  const double zt = ctx_.main.zt;
  Clip* m = clipOf("m");
  bool mine = false;
  if (zt == 1 && m && m->visible && (e.target == m || (e.target && e.target == m->child("mc")))) mine = true;
  if (zt == 1 && !mine)
    if (Clip* t = clipOf("t_m"); t && e.target == t) mine = true;
  if (zt == 4 && m && clipOf("s_m") && m->visible) mine = true;
  if (mine) ctx_.miti.now_miti = index;
}

MitiGeneric::MitiGeneric(Ctx& ctx, int i) : Miti(ctx, i) {
  name = "UndefinedGeneric Miti";
  info = {"UndefinedGeneric Miti Info"};
}

}  // namespace qm
