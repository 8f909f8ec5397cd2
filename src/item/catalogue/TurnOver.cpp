/*
 * Turns an item's picture by moving its state clip between frames. A special first asks
 * clickedState whether the item is in state 1 and the click hit the clip's shape; otherwise
 * nothing turns. The note and the shoe then match the slot picture to zt even without a hit, so a
 * state changed elsewhere shows there too.
 */
#include "item/catalogue/TurnOver.h"

#include "item/Wpl.h"
#include "juqing/Plot.h"
#include "miti/Miti.h"
#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

namespace {
// The state clip of the viewed picture when it is viewed in state 1 and the click is on its shape.
Clip* clickedState(Clip* state, int zt, double x, double y) {
  return state && zt == 1 && state->hitTestPoint(x, y, true) ? state : nullptr;
}

void showSlotState(Clip* slot, int zt) {
  if (Clip* state = slot ? slot->clip("mc") : nullptr) state->gotoAndStop(zt);
}
}  // namespace

_17_Paper::_17_Paper(Ctx& ctx) : Item(ctx, 17) {
  place(52, 2);
  link = tag::kNote;
}

void _17_Paper::special(double x, double y) {
  if (Clip* state = clickedState(viewedState(), zt, x, y)) {
    // Turning changes only the frame; zt stays 1, so the slot keeps its picture and the next click
    // can turn the note back.
    state->gotoAndStop(state->currentFrame() == 1 ? 2 : 1);
    message("翻转字条。");
    ctx_.sounds.f_sound("page");
  }
  // State 3, the burning note, comes from the star array.
  showSlotState(slotPicture(), zt);
}

Brick::Brick(Ctx& ctx, int i) : Item(ctx, i) { link = tag::kBrick; }

void Brick::special(double x, double y) {
  Clip* state = clickedState(viewedState(), zt, x, y);
  if (!state) return;
  if (state->currentFrame() == 1) {
    // The frame changes first, so turnedToBack looks up its text field on a clip that already
    // shows the back.
    state->gotoAndStop(2);
    turnedToBack(*state);
  } else {
    state->gotoAndStop(1);
  }
  message("翻转砖头。");
  ctx_.sounds.f_sound("on");
}

_79_Brick::_79_Brick(Ctx& ctx) : Brick(ctx, 79) {}

void _79_Brick::turnedToBack(Clip& state) {
  TextField* t = state.text("t");
  if (!t || !ctx_.play || ctx_.play->miti().size() <= 17) return;
  // The clue is the third entry of re_arr, joined without blanks: 4, 0, 2 gives "402". If that
  // entry is no array, the text becomes empty.
  const auto& clue = ctx_.play->miti()[17]->re_arr;
  std::string digits;
  if (clue.is_array() && clue.size() > 2 && clue[2].is_array())
    for (const auto& d : clue[2]) digits += d.is_number() ? std::to_string(d.get<int>()) : d.is_string() ? d.get<std::string>() : "";
  t->setText(digits);
}

_80_Brick::_80_Brick(Ctx& ctx) : Brick(ctx, 80) { place(166, 1); }

_19_Heel::_19_Heel(Ctx& ctx) : Item(ctx, 19) { place(34, 1); }

bool _19_Heel::heelLoose() const {
  if (!ctx_.play || ctx_.play->plots().size() <= 4) return false;
  const auto& done = ctx_.play->plots()[4]->done;
  return done.size() > 5 && done[5] > 0;
}

void _19_Heel::special(double x, double y) {
  if (Clip* state = clickedState(viewedState(), zt, x, y)) {
    DisplayObject* heel = state->child("mc");
    if (heel && heel->hitTestPoint(x, y, true) && heelLoose()) {
      // zt changes before showItem so that the redraw works from state 2. While it stays 2,
      // clickedState refuses clicks and the shoe no longer turns.
      zt = 2;
      state->gotoAndStop(2);
      message("掰断了鞋跟。");
      if (Wpl* w = wpl()) w->showItem(w->page);  // the slot and the description follow
    } else {
      // Frame 2 is the broken shoe, so turning goes between 1 and 3 and skips it.
      state->gotoAndStop(state->currentFrame() == 1 ? 3 : 1);
      message("观察鞋子。");
    }
    ctx_.sounds.f_sound("on");
  }
  showSlotState(slotPicture(), zt);
}

}  // namespace qm
