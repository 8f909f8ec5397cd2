#include "item/Wpl.h"

#include "item/Item.h"
#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

namespace {
std::string slotName(int k) { return "mc" + std::to_string(k); }
}  // namespace

Wpl::Wpl(Ctx& ctx) : ctx_(ctx) { init(); }

Clip* Wpl::bar() const { return ctx_.main.MC ? ctx_.main.MC->clip("wpl") : nullptr; }
Clip* Wpl::itemView() const { return ctx_.main.MC ? ctx_.main.MC->clip("ck") : nullptr; }

void Wpl::init() {
  for (auto& l : rw_get) l.fill(-1);
  active_ = 0;
  page = 1;
  total = 0;
  now_item = now_item_index = s_now_item = ck_item = get_item = -1;
  haveGet = false;
  tips = false;
  itemTips = nullptr;
}

int Wpl::placeOf(int item) const {
  const List& l = get();
  for (int q = 0; q < kPlaces; ++q)
    if (l[size_t(q)] == item) return q;
  return -1;
}

void Wpl::f_load(int js) {
  if (js < 0 || js >= kCharacters) return;
  active_ = js;
  total = 0;
  auto* items = ctx_.play ? &ctx_.play->items() : nullptr;
  for (int it : get()) {
    if (it < 0) continue;
    ++total;
    if (items && size_t(it) < items->size()) (*items)[size_t(it)]->get_init();
  }
  showItem(1);
}

void Wpl::showItem(int p) {
  page = std::clamp(p, 1, int(t_page));
  Clip* b = bar();
  if (!b) return;
  auto* items = ctx_.play ? &ctx_.play->items() : nullptr;
  for (int k = 0; k < gz_total; ++k) {
    Clip* slot = b->clip(slotName(k));
    if (!slot) continue;
    if (TextField* t = slot->text("t")) t->setText("");
    int q = (page - 1) * gz_total + k;
    int it = get()[size_t(q)];
    if (it >= 0 && items && size_t(it) < items->size()) {
      Item& item = *(*items)[size_t(it)];
      slot->gotoAndStop(it + 2);
      if (Clip* state = slot->clip("mc")) state->gotoAndStop(item.zt);
      item.special(ctx_.stage.mouseX(), ctx_.stage.mouseY());
    } else {
      slot->gotoAndStop(1);
    }
  }
  // The page on show lights its button (its second frame).
  for (int i = 1; i <= t_page; ++i)
    if (Clip* pb = b->clip("p" + std::to_string(i))) pb->gotoAndStop(i == page ? 2 : 1);
}

void Wpl::flash(int place) {
  Clip* b = bar();
  if (!b || place < 0) return;
  if (Clip* x = b->clip("x" + std::to_string(place % gz_total))) x->gotoAndPlay(2);
}

void Wpl::addItem(int item) {
  ++total;
  const int before = page;
  List& l = get();
  int at = -1;
  if (ctx_.main.zt == 2)
    for (int q = (page - 1) * gz_total; q < kPlaces && at < 0; ++q)
      if (l[size_t(q)] < 0) at = q;
  for (int q = 0; q < kPlaces && at < 0; ++q)
    if (l[size_t(q)] < 0) at = q;
  if (at >= 0) {
    l[size_t(at)] = item;
    page = at / gz_total + 1;
  }
  now_item = -1;
  showItem(page);
  if (ctx_.main.begin && at >= 0) {
    if (page != before)
      if (Clip* b = bar())
        for (int k = 0; k < gz_total; ++k)
          if (Clip* x = b->clip("x" + std::to_string(k))) x->gotoAndStop(1);
    flash(at);
  }
}

void Wpl::addItem2(int item) {
  int q = placeOf(item);
  if (q < 0) {
    addItem(item);
    return;
  }
  showItem(q / gz_total + 1);
  flash(q);
}

void Wpl::subItem(int item, bool remove) {
  sub_now_item();
  auto* items = ctx_.play ? &ctx_.play->items() : nullptr;
  if (!items || item < 0 || size_t(item) >= items->size()) return;
  Item& it = *(*items)[size_t(item)];
  ctx_.log("subItem " + std::to_string(item) + " chance " + std::to_string(it.chance));
  if (it.chance == 1) {
    if (it.get == 0)
      it.get = 1;
    else if (remove)
      subItemAtOnce(item);
  } else if (it.chance > 1) {
    --it.chance;
  }
}

void Wpl::subItemAtOnce(int item) {
  int q = placeOf(item);
  if (q >= 0) {
    get()[size_t(q)] = -1;
    --total;
    if (Clip* b = bar())
      if (Clip* xz = b->clip("xz")) xz->gotoAndStop(1);
    if (ck_item == item) ck_item = -1;
    if (now_item == item) now_item = -1;
    showItem(q / gz_total + 1);
  }
  sub_now_item();
}

void Wpl::sub_now_item(bool message) {
  if (Clip* b = bar())
    if (Clip* xz = b->clip("xz")) xz->gotoAndStop(1);
  if (itemTips) {
    itemTips->removeFromParent();
    itemTips = nullptr;
  }
  if (message)
    if (Clip* mc = ctx_.main.MC)
      if (TextField* tt = mc->text("tt")) tt->setText("没有效果。");
  now_item = -1;
}

void Wpl::getItem(double x, double y) {
  Clip* b = bar();
  if (!b) return;
  int k = -1;
  for (int i = 0; i < gz_total && k < 0; ++i)
    if (Clip* slot = b->clip(slotName(i)))
      if (DisplayObject* cell = slot->child("gezi"); cell && cell->hitTestPoint(x, y, true)) k = i;
  if (k < 0) return;
  const int q = (page - 1) * gz_total + k;
  const int at = get()[size_t(q)];
  if (at >= 0 && at == now_item && !ctx_.main.mouse_down) {
    if (ctx_.shuangJi.zt == 1) {
      ctx_.shuangJi.zt = 2;
      f_ck();
    } else {
      sub_now_item();
    }
    return;
  }
  if (itemTips) return;  // dropping a dragged item on a slot belongs to the drag
  if (at < 0) {
    sub_now_item();
    return;
  }
  const int previous = now_item;
  s_now_item = previous;
  now_item = at;
  now_item_index = q;
  if (Clip* xz = b->clip("xz")) xz->gotoAndStop(k + 2);
  if (ctx_.shuangJi.zt == 1 && previous == -1) {
    ctx_.shuangJi.zt = 2;
    f_ck();
  } else if (!ctx_.main.mouse_down) {
    ctx_.sounds.f_sound("select");
  }
}

void Wpl::changePage() {
  const double zt = ctx_.main.zt;
  if (zt != 1 && zt != 2 && zt != 4) return;
  Clip* b = bar();
  if (!b) return;
  for (int i = 1; i <= t_page; ++i) {
    DisplayObject* pb = b->child("p" + std::to_string(i));
    if (!pb || !pb->hitTestPoint(ctx_.stage.mouseX(), ctx_.stage.mouseY(), true)) continue;
    if (!itemTips) sub_now_item();
    if (i == page) return;
    showItem(i);
    if (Clip* xz = b->clip("xz")) {
      bool here = itemTips && now_item_index >= 0 && now_item_index / gz_total + 1 == i;
      xz->gotoAndStop(here ? now_item_index % gz_total + 2 : 1);
    }
    ctx_.sounds.f_sound("select");
    for (int k = 0; k < gz_total; ++k)
      if (Clip* x = b->clip("x" + std::to_string(k))) x->gotoAndStop(1);
    return;
  }
}

void Wpl::f_ck() {
  Clip* ck = itemView();
  const double zt = ctx_.main.zt;
  auto* items = ctx_.play ? &ctx_.play->items() : nullptr;
  if (ck && items && now_item >= 0 && size_t(now_item) < items->size() &&
      (zt == 1 || zt == 4 || (zt == 2 && now_item != ck_item))) {
    if (zt != 2) ckFrom_ = zt;
    ctx_.main.zt = 2;
    ck_item = now_item;
    Item& it = *(*items)[size_t(ck_item)];
    ck->gotoAndStop(2);
    if (Clip* pic = ck->clip("mc")) {
      pic->gotoAndStop(ck_item + 2);
      if (Clip* state = pic->clip("mc")) state->gotoAndStop(it.zt);
    }
    if (Clip* mc = ctx_.main.MC)
      if (TextField* tt = mc->text("tt"))
        tt->setHtmlText(size_t(it.zt) < it.info.size() ? it.info[size_t(it.zt)] : "");
    showItem(page);
    it.special(ctx_.stage.mouseX(), ctx_.stage.mouseY());
    ctx_.sounds.f_sound("on");
    if (DisplayObject* o = ck->child("dq")) o->visible = it.chance == -2;
    if (DisplayObject* o = ck->child("fj")) o->visible = false;
    if (DisplayObject* o = ck->child("sy")) o->visible = false;
    if (DisplayObject* o = ck->child("back")) o->visible = true;
  } else if (ck && zt == 2) {
    ctx_.main.zt = ckFrom_ == 4 ? 3.9 : 0.9;
    ck_item = -1;
    ck->gotoAndStop(1);
    sub_now_item();
    if (Clip* mc = ctx_.main.MC)
      if (TextField* tt = mc->text("tt")) tt->setText("");
    ctx_.sounds.f_sound("off");
  }
  if (itemTips) {
    itemTips->removeFromParent();
    itemTips = nullptr;
  }
}

void Wpl::back_btn() {
  if (ctx_.main.zt != 2) return;
  Clip* ck = itemView();
  DisplayObject* back = ck ? ck->child("back") : nullptr;
  if (back && back->hitTestPoint(ctx_.stage.mouseX(), ctx_.stage.mouseY(), false)) f_ck();
}

// Split, use and discard act on the items' combination specs, tags and
// deletion question, which the item catalogue brings.
void Wpl::fj_btn(int, const Event&) {}
void Wpl::sy_btn(int, const Event&) {}
void Wpl::dq_btn(int, const Event&) {}

}  // namespace qm
