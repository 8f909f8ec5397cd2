/*
 * Runs a box with four digit wheels whose digits live in re and whose zt is 1 while closed and 2
 * once opened. special() turns a wheel or, on the opened box, uses the box up and gives the kTooth
 * item.
 */
#include "item/catalogue/Box.h"

#include "item/Wpl.h"
#include "juqing/Plot.h"
#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

_18_Box::_18_Box(Ctx& ctx) : Item(ctx, 18) {
  dj = true;
  place(1, 1);
  re = nlohmann::json::array({0, 0, 0, 0});  // the wheels keep their digits between views
}

std::string _18_Box::digits() const {
  std::string s;
  for (int i = 0; i < 4; ++i) s += std::to_string(re.is_array() && re.size() == 4 ? re[size_t(i)].get<int>() : 0);
  return s;
}

void _18_Box::showDigits(Clip* state) const {
  if (!state) return;
  const std::string d = digits();
  for (int i = 0; i < 4; ++i)
    if (TextField* t = state->text("t" + std::to_string(i))) t->setText(d.substr(size_t(i), 1));
}

// Until entry 3 of plot 9's done list is above 0, the right digits do not open the box.
bool _18_Box::ff_re() {
  if (!ctx_.play || ctx_.play->plots().size() <= 9) return false;
  const auto& done = ctx_.play->plots()[9]->done;
  return done.size() > 3 && done[3] > 0;
}

void _18_Box::special(double x, double y) {
  if (!re.is_array() || re.size() != 4) re = nlohmann::json::array({0, 0, 0, 0});
  // subItem and f_ok can redraw the bar, and showItem calls special again; the flag stops that
  // nested call.
  if (busy_) return;
  busy_ = true;
  Clip* state = viewedState();
  if (state && state->getBounds().contains(x, y)) {
    if (zt == 1) {
      for (int i = 0; i < 4; ++i) {
        DisplayObject* wheel = state->child("t" + std::to_string(i));
        if (!wheel || !wheel->hitTestPoint(x, y, true)) continue;
        // A 9 rolls over to 0.
        re[size_t(i)] = (re[size_t(i)].get<int>() + 1) % 10;
        ctx_.sounds.f_sound("select");
        showDigits(state);
        // Checked only after a turn, so digits already right when ff_re() becomes true need
        // another turn to count.
        if (ff_re() && digits() == kCode) f_ok();
        break;
      }
    } else if (Wpl* w = wpl()) {
      w->subItem(index);
      if (Item* tooth = item(kTooth)) tooth->gt();
      busy_ = false;
      return;
    }
  }
  if (zt == 1) {
    showDigits(viewedState());
    if (Clip* slot = slotPicture()) showDigits(slot->clip("mc"));
  }
  busy_ = false;
}

void _18_Box::f_ok() {
  zt = 2;
  Wpl* w = wpl();
  if (w) w->DingWei(nullptr, index);
  ctx_.sounds.f_sound("on");
  message("密码正确。");
  if (Clip* state = viewedState()) state->gotoAndStop(2);
  if (Clip* slot = slotPicture())
    if (Clip* state = slot->clip("mc")) state->gotoAndStop(2);
  if (w) w->showItem(w->page);  // the opened box's description
}

}  // namespace qm
