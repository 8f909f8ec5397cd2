/*
 * Keeps the party's order, stamina and pain in ctx.plot and draws them on the bar. f_change alters
 * the values and calls show_change, which sets the red overlay and ends in showRanks; f_addMan
 * goes straight to showRanks, while f_subMan changes data only and leaves the bar as it was.
 * now_ranks holds the order and ranks the standing by character, so both change together. A
 * stamina or pain of -1 means not in use.
 */
#include "juqing/Party.h"

#include <algorithm>
#include <cmath>

#include "juqing/Cast.h"
#include "juqing/common/RenWuJianJie.h"
#include "juqing/common/Shake.h"
#include "juqing/common/ShowText.h"
#include "juqing/common/TipsBox.h"
#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

StoryFields::StoryFields() : saver(std::make_unique<PlotSaver>()) {}
StoryFields::~StoryFields() {
  if (_timer) {
    _timer->stop();
    _timer->clearTicks();
  }
}

// There is no null check: ctx.play must exist before this is called.
StoryFields& story(Ctx& ctx) { return ctx.play->party().fields(); }

namespace {
const char* kLevelTags[] = {"<font color='#666666'>", "<font color='#ff0000'>", "<font color='#ff99ff'>",
                            "<font color='#ffcc00'>", "<font color='#ffff00'>", "<font color='#00ff00'>"};

template <class T>
T at(const std::vector<T>& v, int i, T fallback) {
  // Callers pass -1 as the fallback for stamina and pain, so a missing entry reads as not in use.
  return i >= 0 && size_t(i) < v.size() ? v[size_t(i)] : fallback;
}
}  // namespace

Party::Party(Ctx& ctx) : ctx_(ctx) {
  auto& name = ctx.plot.name;
  // The list only grows and entry 0 is not written, so the player's own name survives; entries 1
  // to 12 are overwritten.
  if (name.size() < size_t(cast::kCharacters)) name.resize(size_t(cast::kCharacters));
  for (int c = 1; c < cast::kCharacters; ++c) name[size_t(c)] = cast::shortName(c);
  story_.aim.init(ctx.game.gameMode);
}

Party::~Party() = default;

// Rounding after each change keeps fractions from piling up: 79.96 becomes 80.
double Party::oneDecimal(double v) { return std::round(v * 10) / 10; }

int Party::powerLevel(double power) {
  if (power <= 0) return 0;
  // Steps of 20 with the upper bound included: 40 is level 2, 40.1 is level 3. The tiny
  // subtraction keeps a rounding error just above 40 from reaching level 3, and the clamp holds
  // values over 100 at 5.
  return std::clamp(int(std::ceil(power / 20 - 1e-9)), 1, 5);
}

std::string Party::show_powerLevel(double power, int form) {
  const int lv = powerLevel(power);
  const std::string letter = cast::power_zt[size_t(lv)];
  return std::string(kLevelTags[lv]) + (form == 2 ? letter : "【" + letter + "】") + "</font>";
}

std::string Party::show_powerLevelOf(int js, int form) const {
  return show_powerLevel(at(ctx_.plot.power, js, -1.0), form);
}

std::vector<int> Party::getRanks(int value, int except) const {
  std::vector<int> out;
  for (int c = 1; c <= 6; ++c)
    if (c != except && at(ctx_.plot.ranks, c, 0) == value) out.push_back(c);
  return out;
}

void Party::f_change(const std::vector<int>& who, double amount) {
  // An empty list stands for everyone among characters 1 to 6 whose rank is 1.
  const std::vector<int> list = who.empty() ? getRanks(1) : who;
  auto& power = ctx_.plot.power;
  auto& pain = ctx_.plot.pain;
  for (int c : list) {
    if (c < 0) continue;
    // Values of -1 are skipped, or they would turn into ordinary numbers. Pain rises by 5 whatever
    // the amount.
    if (size_t(c) < power.size() && power[size_t(c)] != -1) power[size_t(c)] = oneDecimal(power[size_t(c)] - amount);
    if (size_t(c) < pain.size() && pain[size_t(c)] != -1) pain[size_t(c)] += 5;
  }
  show_change();
}

int Party::f_tired() const {
  for (int c : getRanks(1)) {
    const double p = at(ctx_.plot.power, c, -1.0);
    // The first match by character number wins, not by place in the party; 20 is the top of level
    // 1.
    if (p != -1 && p <= 20) return c;
  }
  return -1;
}

void Party::show_change() {
  Clip* view = ctx_.main.MC ? ctx_.main.MC->clip("mc") : nullptr;
  Clip* red = view ? view->clip("red") : nullptr;
  if (red) {
    // The overlay follows only the character of the running route; the others show their pain on
    // the bar.
    const double pain = at(ctx_.plot.pain, ctx_.line.line_index, -1.0);
    // the overlay waits hidden in the view clip; only a headache brings it out
    red->visible = pain != -1;
    // Up to 100 the pain sets the strength, so 35 gives alpha 0.35; above that frame 2 takes over.
    if (pain > 100) {
      red->gotoAndStop(2);
    } else if (pain != -1) {
      red->gotoAndStop(1);
      if (DisplayObject* mc = red->child("mc")) mc->alpha = pain / 100;
    }
  }
  showRanks();
}

void Party::f_addMan(const std::vector<int>& who) {
  auto& order = ctx_.plot.now_ranks;
  auto& ranks = ctx_.plot.ranks;
  auto& known = ctx_.plot.knowName;
  for (int c : who) {
    if (c < 1) continue;
    // Removing first prevents duplicates. With order 1, 2, 3 and route 1, adding 2 again gives 1,
    // 3, 2, while adding 1 keeps it in front.
    order.erase(std::remove(order.begin(), order.end(), c), order.end());
    if (c == ctx_.line.line_index) order.insert(order.begin(), c);
    else order.push_back(c);
    if (ranks.size() <= size_t(c)) ranks.resize(size_t(c) + 1, 0);
    ranks[size_t(c)] = 1;
    if (known.size() <= size_t(c)) known.resize(size_t(c) + 1, 0);
    known[size_t(c)] = 1;
  }
  showRanks();
}

bool Party::f_subMan(int c, int to) {
  auto& order = ctx_.plot.now_ranks;
  auto& ranks = ctx_.plot.ranks;
  auto it = std::find(order.rbegin(), order.rend(), c);
  if (it == order.rend()) return false;
  // A reverse iterator's base points one past its element, hence the step before base(). If c is
  // absent, the method has already returned false with nothing changed.
  order.erase(std::next(it).base());
  if (ranks.size() <= size_t(c)) ranks.resize(size_t(c) + 1, 0);
  ranks[size_t(c)] = to;
  return true;
}

void Party::showRanks() {
  Clip* bar = ctx_.main.MC ? ctx_.main.MC->clip("ranks_mc") : nullptr;
  if (!bar) return;
  // All six places are reset first, so a member who left or moved leaves no picture or letter
  // behind.
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i);
    if (Clip* p = bar->clip("mc" + n)) p->gotoAndStop(1);
    if (TextField* t = bar->text("t" + n)) t->visible = false;
    if (DisplayObject* r = bar->child("r" + n)) r->alpha = 0;
  }
  const auto& order = ctx_.plot.now_ranks;
  for (size_t i = 0; i < order.size() && i < 6; ++i) {
    const int c = order[i];
    const std::string n = std::to_string(i);
    // Frame 1 is the empty place, so character c is on frame c + 1.
    if (Clip* p = bar->clip("mc" + n)) p->gotoAndStop(c + 1);
    const double pain = at(ctx_.plot.pain, c, -1.0);
    if (DisplayObject* r = bar->child("r" + n)) r->alpha = pain == -1 ? 0 : pain / 100;
    if (at(ctx_.plot.power, c, -1.0) != -1)
      if (TextField* t = bar->text("t" + n)) {
        t->visible = true;
        t->background = true;
        t->backgroundColor = 0x333333;
        t->setHtmlText(show_powerLevelOf(c, 2));
      }
  }
}

void Party::openProfile(int js) {
  // The new card is built before the assignment destroys the old one, so both exist for a moment.
  card_ = std::make_unique<RenWuJianJie>(ctx_, js);
}

bool Party::profileShown() const { return card_ && card_->shown(); }

void Party::closeProfile() { card_.reset(); }

}  // namespace qm
