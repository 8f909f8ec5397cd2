/*
 * Keeps the characters' item lists, draws the active one into the bar and turns pointer input into
 * selections, drags, swaps and item views. The lists in rw_get are the source; after a change
 * showItem redraws the slots, page buttons and open view's text from them. getItem sets now_item,
 * then starts a drag, opens the view through f_ck or passes a drop to f_change. ctx_.main.zt gates
 * much of this: 2 is the open item view, 1 and 4 are states it can open from, and 0 is set while
 * the deletion question stands.
 */
#include "item/Wpl.h"

#include <algorithm>

#include "item/Item.h"
#include "item/ItemClips.h"
#include "item/ItemTips.h"
#include "item/ShanGuang.h"
#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

namespace {
std::string slotName(int k) { return "mc" + std::to_string(k); }
constexpr int kIdleChoice = 0x999999;
}  // namespace

Wpl::Wpl(Ctx& ctx) : ctx_(ctx) {
  init();
  stopFlashes();
}

// Defined here because the header only forward-declares ItemTips and ShanGuang, and unique_ptr
// needs the complete types to delete them.
Wpl::~Wpl() = default;

Clip* Wpl::bar() const { return ctx_.main.MC ? ctx_.main.MC->clip("wpl") : nullptr; }
Clip* Wpl::itemView() const { return ctx_.main.MC ? ctx_.main.MC->clip("ck") : nullptr; }
Clip* Wpl::viewPicture() const {
  Clip* ck = itemView();
  return ck && ck->currentFrame() == 2 ? ck->clip("mc") : nullptr;
}

Item* Wpl::itemAt(int index) const {
  if (!ctx_.play || index < 0 || size_t(index) >= ctx_.play->items().size()) return nullptr;
  return ctx_.play->items()[size_t(index)].get();
}

void Wpl::message(const std::string& text, bool html) {
  if (Clip* mc = ctx_.main.MC)
    if (TextField* tt = mc->text("tt")) html ? tt->setHtmlText(text) : tt->setText(text);
}

void Wpl::selectFrame(int frame) {
  if (Clip* b = bar())
    if (Clip* xz = b->clip("xz")) xz->gotoAndStop(frame);
}

// Places are filled with -1 because 0 is a valid item index. Dropping the drag image and sparkles
// runs their destructors, which take their clips off the screen.
void Wpl::init() {
  for (auto& l : rw_get) l.fill(-1);
  active_ = 0;
  page = 1;
  total = 0;
  now_item = now_item_index = s_now_item = ck_item = get_item = -1;
  haveGet = false;
  tips = false;
  itemTips.reset();
  sparkles_.clear();
}

int Wpl::placeOf(int item) const {
  const List& l = get();
  for (int q = 0; q < kPlaces; ++q)
    if (l[size_t(q)] == item) return q;
  return -1;
}

Clip* Wpl::slotShowing(int item) const {
  Clip* b = bar();
  if (!b || item < 0) return nullptr;
  for (int k = 0; k < gz_total; ++k)
    if (Clip* slot = b->clip(slotName(k)); slot && slot->currentFrame() == item + 2) return slot;
  return nullptr;
}

// total describes the active list only, so it is counted afresh on each switch. A js outside 0 to
// 6 changes nothing.
void Wpl::f_load(int js) {
  if (js < 0 || js >= kCharacters) return;
  active_ = js;
  total = 0;
  for (int it : get()) {
    if (it < 0) continue;
    ++total;
    if (Item* item = itemAt(it)) item->get_init();
  }
  showItem(1);
}

void Wpl::showItem(int p) {
  page = std::clamp(p, 1, int(t_page));
  Clip* b = bar();
  if (!b) return;
  for (int k = 0; k < gz_total; ++k) {
    Clip* slot = b->clip(slotName(k));
    if (!slot) continue;
    if (TextField* t = slot->text("t")) t->setText("");
    // Slot k of page 3 is place 20 + k. The clamp above keeps q within 0 to 49, and itemAt turns
    // the -1 of an empty place into nullptr.
    const int q = (page - 1) * gz_total + k;
    Item* item = itemAt(get()[size_t(q)]);
    if (!item) {
      slot->gotoAndStop(1);
      continue;
    }
    slot->gotoAndStop(item->index + 2);
    if (Clip* state = slot->clip("mc")) state->gotoAndStop(item->zt);
    item->special(ctx_.stage.mouseX(), ctx_.stage.mouseY());
    if (item->isMultiPlace())
      if (TextField* t = slot->text("t")) t->setText("x" + std::to_string(item->re.is_number() ? item->re.get<int>() : 0));
  }
  // The page on show lights its button (its second frame).
  for (int i = 1; i <= t_page; ++i)
    if (Clip* pb = b->clip("p" + std::to_string(i))) pb->gotoAndStop(i == page ? 2 : 1);
  // A counted item's description follows its count.
  refreshViewInfo();
}

void Wpl::flash(int place) {
  Clip* b = bar();
  if (!b || place < 0) return;
  if (Clip* x = b->clip("x" + std::to_string(place % gz_total))) x->gotoAndPlay(2);
}

void Wpl::stopFlashes() {
  if (Clip* b = bar())
    for (int k = 0; k < gz_total; ++k)
      if (Clip* x = b->clip("x" + std::to_string(k))) x->gotoAndStop(1);
}

// With the view open on page 3, places 20 to 49 are tried first and then the search restarts at 0.
// In other states it starts at 0. When the list is full, at stays -1: the item is not stored,
// total and page keep their values, and only the redraw happens.
void Wpl::addItem(int item) {
  const int before = page;
  List& l = get();
  int at = -1;
  // While the item view is open, the pages from the one on show come first.
  if (ctx_.main.zt == 2)
    for (int q = (page - 1) * gz_total; q < kPlaces && at < 0; ++q)
      if (l[size_t(q)] < 0) at = q;
  for (int q = 0; q < kPlaces && at < 0; ++q)
    if (l[size_t(q)] < 0) at = q;
  if (at >= 0) {
    l[size_t(at)] = item;
    ++total;  // a full list drops the item, so only a stored one counts
    page = at / gz_total + 1;
  }
  now_item = -1;
  showItem(page);
  if (ctx_.main.begin && at >= 0) {
    // The ten flash clips serve all pages, so one still playing would mark the wrong slot after a
    // page change.
    if (page != before) stopFlashes();
    flash(at);
  }
}

void Wpl::addItem2(int item) {
  const int q = placeOf(item);
  if (q < 0) {
    addItem(item);
    return;
  }
  showItem(q / gz_total + 1);
  flash(q);
}

// A chance of 3 falls to 2 and then 1, and the third use removes the item. At 1, an item whose get
// is still 0 is only marked with get = 1. Values of 0 and below are left alone, as -1 and -2
// belong to the deletion question.
void Wpl::subItem(int item, bool remove) {
  sub_now_item();
  Item* it = itemAt(item);
  if (!it) return;
  ctx_.log("item", "used up " + std::to_string(item) + " (chance " + std::to_string(it->chance) + ")");
  if (it->chance == 1) {
    if (it->get == 0)
      it->get = 1;
    else if (remove)
      subItemAtOnce(item);
  } else if (it->chance > 1) {
    --it->chance;
  }
}

// total drops only when the item was really in the list. ck_item and now_item are cleared before
// showItem, so the redraw does not refresh the view's text for the removed item.
void Wpl::subItemAtOnce(int item) {
  const int q = placeOf(item);
  if (q >= 0) {
    get()[size_t(q)] = -1;
    --total;
    selectFrame(1);
    if (ck_item == item) ck_item = -1;
    if (now_item == item) now_item = -1;
    showItem(q / gz_total + 1);
  }
  sub_now_item();
}

void Wpl::removeDragImage() { itemTips.reset(); }

void Wpl::sub_now_item(bool withMessage) {
  selectFrame(1);
  removeDragImage();
  if (withMessage) message("没有效果。");
  now_item = -1;
}

// Order matters here: the current item clicked again comes first, then a drop, and only then the
// test for an empty slot. That way a dragged item can be dropped on an empty place, while a plain
// click there just clears the selection.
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
    // shuangJi.zt at 1 means a double click; moving it to 2 keeps the same one from being taken
    // again.
    if (ctx_.shuangJi.zt == 1) {
      ctx_.shuangJi.zt = 2;
      f_ck();
    } else {
      sub_now_item();
    }
    return;
  }
  if (itemTips) {
    f_change(k);
    return;
  }
  Item* item = itemAt(at);
  if (!item) {
    sub_now_item();
    return;
  }
  const int previous = now_item;
  s_now_item = previous;
  now_item = at;
  now_item_index = q;
  selectFrame(k + 2);
  if (ctx_.shuangJi.zt == 1 && previous == -1) {
    ctx_.shuangJi.zt = 2;
    f_ck();
  } else if (ctx_.main.mouse_down) {
    dragPage_ = page;
    itemTips = std::make_unique<ItemTips>(ctx_, *this, *item);
    if (ctx_.main.zt == 1) message("");
  } else {
    ctx_.sounds.f_sound("select");
  }
}

// Swaps places, so dropping on an empty slot moves the item and total stays right. An item dragged
// from place 3 to slot 5 of page 2 trades with place 15. The source is now_item_index, which
// survives page turns during the drag.
void Wpl::f_change(int k) {
  if (ctx_.shuangJi.zt != 0) return;
  ctx_.shuangJi.zt = 2;
  const int q = (page - 1) * gz_total + k;
  if (now_item >= 0 && now_item_index >= 0 && now_item_index != q) {
    List& l = get();
    std::swap(l[size_t(q)], l[size_t(now_item_index)]);
    now_item = -1;
    selectFrame(1);
    removeDragImage();
    ctx_.sounds.f_sound("on");
    if (ctx_.main.zt == 1) message("物品位置变换。");
    showItem(page);
  } else {
    sub_now_item();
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
    // Back on the page the drag began on, the frame returns to the source slot: place 23 is slot 3
    // of page 3, so frame 5. On other pages frame 1 is set.
    const bool here = itemTips && dragPage_ == i && now_item_index >= 0;
    selectFrame(here ? now_item_index % gz_total + 2 : 1);
    ctx_.sounds.f_sound("select");
    stopFlashes();
    return;
  }
}

// ck_item and frame 2 have to be set before refreshViewInfo, which reads the one and returns early
// without the other.
void Wpl::showView(Item& it) {
  Clip* ck = itemView();
  if (!ck) return;
  ck_item = it.index;
  ck->gotoAndStop(2);
  if (Clip* pic = ck->clip("mc")) {
    pic->gotoAndStop(it.index + 2);
    if (Clip* state = pic->clip("mc")) state->gotoAndStop(it.zt);
  }
  refreshViewInfo();
}

void Wpl::refreshViewInfo() {
  Clip* ck = itemView();
  Item* it = itemAt(ck_item);
  if (!ck || !it || ck->currentFrame() != 2) return;
  if (TextField* info = ck->text("info")) info->setHtmlText(it->nowInfo());
}

void Wpl::setViewButton(const char* name, bool visible) {
  if (Clip* ck = itemView())
    if (DisplayObject* o = ck->child(name)) o->visible = visible;
}

void Wpl::showViewButtons(const Item& it) {
  const bool eats = (it.link == tag::kFood || it.link == tag::kMedicine) && it.re.is_number() && it.re.get<double>() > 0;
  setViewButton("dq", it.chance == -2);
  setViewButton("fj", !it.zuheArr.empty());
  setViewButton("sy", eats);
  setViewButton("back", true);
}

void Wpl::viewItem(int item) {
  Item* it = itemAt(item);
  if (!it || ctx_.main.zt != 2) return;
  showView(*it);
  showViewButtons(*it);
  it->special(ctx_.stage.mouseX(), ctx_.stage.mouseY());
}

// Acts as a toggle. With the view open on item 5 and item 7 current, it switches to 7; with 5 or
// nothing current, it closes. ckFrom_ is stored only when opening from outside, so switching items
// keeps the state to return to.
void Wpl::f_ck() {
  Clip* ck = itemView();
  const double zt = ctx_.main.zt;
  Item* it = itemAt(now_item);
  if (ck && it && (zt == 1 || zt == 4 || (zt == 2 && now_item != ck_item))) {
    if (zt != 2) ckFrom_ = zt;
    ctx_.main.zt = 2;
    showView(*it);
    message(it->nowInfo(), true);
    showItem(page);
    it->special(ctx_.stage.mouseX(), ctx_.stage.mouseY());
    ctx_.sounds.f_sound("on");
    showViewButtons(*it);
  } else if (ck && zt == 2) {
    // Neither 0.9 nor 3.9 equals 1, 2 or 4, so changePage and both branches here do nothing until
    // zt changes again.
    ctx_.main.zt = ckFrom_ == 4 ? 3.9 : 0.9;
    ck_item = -1;
    ck->gotoAndStop(1);
    sub_now_item();
    message("");
    ctx_.sounds.f_sound("off");
  }
  removeDragImage();
}

void Wpl::back_btn() {
  if (ctx_.main.zt != 2) return;
  Clip* ck = itemView();
  DisplayObject* back = ck ? ck->child("back") : nullptr;
  if (back && back->visible && back->hitTestPoint(ctx_.stage.mouseX(), ctx_.stage.mouseY(), false)) f_ck();
}

namespace {
// The release's target is the button or lies inside it.
bool targets(const Event& e, DisplayObject* button) {
  if (!button || !button->visible) return false;
  for (DisplayObject* o = e.target; o; o = o->parent())
    if (o == button) return true;
  return false;
}
}  // namespace

void Wpl::sy_btn(int item, const Event& e) {
  if (ctx_.main.zt != 2) return;
  Clip* ck = itemView();
  Item* it = itemAt(item);
  if (!ck || !it || !targets(e, ck->child("sy"))) return;
  if (it->link != tag::kFood && it->link != tag::kMedicine) return;
  setViewButton("sy", false);
  setViewButton("back", false);
  tips = true;
  if (it->link == tag::kMedicine) ctx_.sounds.f_sound("on");
}

void Wpl::fj_btn(int item, const Event& e) {
  if (ctx_.main.zt != 2) return;
  Clip* ck = itemView();
  Item* whole = itemAt(item);
  if (!ck || !whole || !targets(e, ck->child("fj"))) return;
  // A copy, because the lists in the items are edited below and the whole's is cleared at the end.
  const std::vector<int> parts = whole->zuheArr;
  if (parts.empty()) return;
  // The whole leaves first, which frees its place for a part and turns the bar to its page, where
  // addItem then begins its search.
  subItemAtOnce(item);
  for (int part : parts) {
    Item* it = itemAt(part);
    if (!it) continue;
    addItem(part);
    it->zt = 1;
    // In a part's own list only its own index survives; the others become -1. The last part
    // handled stays in the view.
    for (int& own : it->zuheArr)
      if (own != part) own = -1;
    showView(*it);
  }
  whole->zuheArr.clear();
  setViewButton("fj", false);
  message("还原成功。");
  ctx_.sounds.f_sound("on");
}

void Wpl::dq_btn(int item, const Event& e) {
  if (ctx_.main.zt != 2) return;
  Clip* ck = itemView();
  Item* it = itemAt(item);
  if (!ck || !it || it->chance != -2 || !targets(e, ck->child("dq"))) return;
  // tipsSubItem accepts only -1, so the -2 that shows the button has to change first.
  it->chance = -1;
  tipsSubItem(item);
}

// Works in two calls. In state 1 or 2 it asks the question and sets zt to 0; a later call, with zt
// no longer 1 or 2, reads the pointer as the answer. Deleting leaves chance at 0, so it is not
// asked again; keeping sets -2, which offers the dq button. A pointer on neither text leaves the
// question open.
void Wpl::tipsSubItem(int item) {
  Item* it = itemAt(item);
  if (!it || it->chance != -1) return;
  Clip* mc = ctx_.main.MC;
  if (!mc) return;
  const double zt = ctx_.main.zt;
  if (zt == 1 || zt == 2) {
    ctx_.sounds.f_sound("on");
    if (zt == 1) ckFrom_ = 1;
    ctx_.main.zt = 0;
    showView(*it);
    message("“<font color='#00ff00'>" + it->nowName() + "</font>”已无使用价值，从物品栏中删除该物品吗？", true);
    if (TextField* s3 = mc->text("s3")) s3->setText("删除");
    if (TextField* s4 = mc->text("s4")) s4->setText("保留");
    for (const char* b : {"back", "fj", "sy", "dq"}) setViewButton(b, false);
    ctx_.item.showSelect = true;
    return;
  }
  if (!ctx_.item.showSelect) return;
  const double x = ctx_.stage.mouseX(), y = ctx_.stage.mouseY();
  TextField* s3 = mc->text("s3");
  TextField* s4 = mc->text("s4");
  if (s3 && s3->hitTestPoint(x, y, false)) {
    ctx_.sounds.f_sound("on");
    subItemAtOnce(item);
    it->chance = 0;
  } else if (s4 && s4->hitTestPoint(x, y, false)) {
    ctx_.sounds.f_sound("off");
    ck_item = -1;
    now_item = -1;
    it->chance = -2;
  } else {
    return;
  }
  endQuestion();
}

void Wpl::endQuestion() {
  ctx_.main.zt = 1;
  if (Clip* ck = itemView()) ck->gotoAndStop(1);
  ck_item = -1;
  message("");
  Clip* mc = ctx_.main.MC;
  for (const char* name : {"s3", "s4"})
    if (TextField* s = mc ? mc->text(name) : nullptr) {
      s->setText("");
      s->background = false;
      s->setTextColor(kIdleChoice);
    }
  ctx_.item.showSelect = false;
}

void Wpl::DingWei(Clip* clip, int item) {
  const int q = placeOf(item);
  if (q < 0) return;
  const int p = q / gz_total + 1;
  if (p != page) {
    showItem(p);
    sub_now_item();
  }
  if (!clip) {
    flash(q);
    return;
  }
  // Over the slot, wherever the bar's layout puts it.
  if (Clip* b = bar())
    if (Clip* slot = b->clip(slotName(q % gz_total))) {
      clip->x = slot->x;
      clip->y = slot->y;
    }
}

void Wpl::sparkle(Item& item, Clip& holder) {
  if (item.isShanGuang) return;
  // A finished sparkle only drops its clip and stays in the vector, so the dead ones are swept out
  // when the next is added.
  std::erase_if(sparkles_, [](const std::unique_ptr<ShanGuang>& s) { return !s->alive(); });
  auto s = std::make_unique<ShanGuang>(ctx_, item, holder);
  if (s->alive()) sparkles_.push_back(std::move(s));
}

}  // namespace qm
