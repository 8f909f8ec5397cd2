#include "item/Item.h"

#include "item/Wpl.h"
#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

Item::Item(Ctx& ctx, int i) : index(i), name(2), info(2), ctx_(ctx) {}

const std::string& Item::nowName() const {
  static const std::string none;
  return zt >= 0 && size_t(zt) < name.size() ? name[size_t(zt)] : none;
}

void Item::get_init() {
  Wpl* wpl = ctx_.play ? &ctx_.play->wpl() : nullptr;
  if (wpl) wpl->get_item = index;
  get = 1;
  if (chance == 0) chance = 1;
  if (wpl && getNeedOther >= 0 && getNeedOther != 999) wpl->subItem(getNeedOther, false);
}

void Item::gt(int owner, bool announce) {
  get_init();
  Wpl* wpl = ctx_.play ? &ctx_.play->wpl() : nullptr;
  if (wpl && (owner == -1 || wpl->showsListOf(owner))) wpl->addItem(index);
  if (ctx_.main.begin && announce) {
    ctx_.sounds.f_sound("on");
    if (Clip* mc = ctx_.main.MC)
      if (TextField* tt = mc->text("tt")) tt->setHtmlText("得到<font color='#00ff00'>【" + nowName() + "】</font>。");
  }
}

ItemGeneric::ItemGeneric(Ctx& ctx, int i) : Item(ctx, i) {
  name[1] = "not_set";
  info[1] = "Generic Item, not set";
}

}  // namespace qm
