/*
 * Keeps one piece of state, re, which is 1 while the card sits in the slot, and both drawing and
 * clicking branch on it. A click on the slot moves the card between panel and player, then
 * redraws. The balance is read from the card item and the printed numbers from puzzle 31 at each
 * redraw, so neither is stored here.
 */
#include "miti/_28_Money.h"

#include <cmath>

#include "item/Item.h"
#include "item/Wpl.h"
#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

namespace {
constexpr int kCard = 108;
constexpr int kCluePuzzle = 31;
}  // namespace

_28_Money::_28_Money(Ctx& ctx) : Miti(ctx, 28) {
  name = "银行卡谜题";
  info = {"插入卡片。", "金额不足。"};
  re = 1;
}

void _28_Money::showMiti() {
  const bool in = cardIn();
  Item* card = item(kCard);
  const int balance = card && card->re.is_number() ? int(std::floor(card->re.get<double>())) : 0;
  std::string numbers;
  if (ctx_.play && ctx_.play->miti().size() > size_t(kCluePuzzle))
    for (const auto& n : ctx_.play->miti()[size_t(kCluePuzzle)]->re)
      numbers += (numbers.empty() ? "" : " ") + (n.is_string() ? n.get<std::string>() : n.dump());
  eachCopy([&](Clip& c) {
    c.gotoAndStop(int(zt) + 1);
    if (Clip* slot = c.clip("card")) {
      slot->alpha = in ? 1 : 0;
      if (TextField* t = slot->text("t")) t->setText(numbers);
    }
    // Digits come off from the units upward: 4072 puts 2, 7, 0, 4, 0 into t1 to t5, and a balance
    // from 100000 up loses its leading digits.
    int rest = in ? balance : 0;
    for (int k = 1; k <= 5; ++k, rest /= 10)
      if (TextField* t = c.text("t" + std::to_string(k))) t->setText(std::to_string(rest % 10));
  });
  showItem(ctx_);
}

void _28_Money::solve(double x, double y) {
  if (closeUpStep(x, y) != CloseUp::None || !insidePanel(x, y)) return;
  say(1);
  Clip* slot = mainClip()->clip("card");
  if (!slot || !slot->hitTestPoint(x, y, true)) return;
  if (cardIn() && heldItem() == -1) {
    re = 0;
    give(kCard);
    showMiti();
  } else if (!cardIn() && heldItem() == kCard) {
    re = 1;
    if (Wpl* w = wpl()) w->subItem(kCard);
    say(0);
    sound("on");
    showMiti();
  }
}

}  // namespace qm
