/*
 * Fills the endings screen from the profile store s0 and answers clicks on it. The store keeps
 * parallel lists such as endingGot, level and player, where index i stands for one ending and also
 * names its clip m<i> in results_list. showEnding, showRw and showObj set up the list; recordClick
 * passes the ending under the pointer to showBest, which fills info_mc. profileCardStep opens and
 * closes the character card and marks it as open through ctx.game.zt.
 */
#include "shell/EndingsPage.h"

#include "juqing/Line.h"
#include "juqing/common/RenWuJianJie.h"
#include "shell/Ctx.h"
#include "shell/ScoreScreen.h"

namespace qm {
namespace {

constexpr const char* kNoTime = "--：--：--";

Clip* results(Ctx& ctx) { return ctx.main.MC ? ctx.main.MC->clip("results_list") : nullptr; }
Clip* panel(Ctx& ctx) { return ctx.main.MC ? ctx.main.MC->clip("info_mc") : nullptr; }

// Does nothing for a null clip or a missing field, so callers can pass panel(ctx) unchecked.
void setText(Clip* c, const char* name, const std::string& s) {
  if (TextField* t = c ? c->text(name) : nullptr) t->setText(s);
}

// A missing list, an index out of range or an entry of another type gives "". Numbers come out as
// whole numbers, so 87.9 reads "87".
std::string textAt(const Store& s0, const char* field, int i) {
  Value list = s0.getOr(field, Value::array());
  if (!list.is_array() || i < 0 || size_t(i) >= list.size()) return "";
  const Value& v = list[size_t(i)];
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number()) return std::to_string(v.get<long long>());
  return "";
}

// Any string entry counts, even an empty one; showBest uses this to tell whether ending i has a
// record to show.
bool hasPlayer(const Store& s0, int i) {
  Value list = s0.getOr("player", Value::array());
  return list.is_array() && i >= 0 && size_t(i) < list.size() && list[size_t(i)].is_string();
}

void clearPanel(Clip* info) {
  for (const char* n : {"t_ending", "t_player", "t_score", "t_level"}) setText(info, n, "--");
  setText(info, "t_time", kNoTime);
}

bool known(const Store& s0, int c) {
  Value k = s0.getOr("knowName", Value::array());
  return k.is_array() && c >= 0 && size_t(c) < k.size() && k[size_t(c)] == Value(1);
}

}  // namespace

EndingsPage::EndingsPage(Ctx& ctx) : ctx_(ctx) {}
EndingsPage::~EndingsPage() = default;

// Ranks map to frames 1 (D) to 7 (SSS), and an empty level also gives 1. An unknown rank gives 0,
// which showEnding takes as leaving the star's frame alone.
int EndingsPage::starFrame(const std::string& level) {
  static const char* kRanks[] = {"D", "C", "B", "A", "S", "SS", "SSS"};
  if (level.empty()) return 1;
  for (int i = 0; i < 7; ++i)
    if (level == kRanks[i]) return i + 1;
  return 0;
}

// Adds 4 for each ending reached of class 1 or 2, 2 for class 3 and 1 for higher classes. Reaching
// one ending each of classes 1, 3 and 4 gives 4 + 2 + 1 = 7, shown as "7%".
int EndingsPage::getFinish(const Store& s0) {
  const auto table = Line::init();
  int sum = 0;
  for (int i = 0; i < Line::kEndings; ++i) {
    if (ScoreScreen::numberAt(s0, "endingGot", i) <= 0) continue;
    const int cls = table[size_t(i)].cls;
    sum += cls <= 2 ? 4 : cls == 3 ? 2 : 1;
  }
  return sum;
}

void EndingsPage::showEnding(Ctx& ctx) {
  const auto table = Line::init();
  Store& s0 = ctx.sl.s0();
  Clip* mc = ctx.main.MC;
  if (!mc) return;
  const Value total = s0.getOr("total", 0);
  if (TextField* t = mc->text("tt_total")) t->setText(std::to_string(total.is_number() ? total.get<long long>() : 0));
  if (TextField* t = mc->text("tt_finish")) t->setText(std::to_string(getFinish(s0)) + "%");
  clearPanel(panel(ctx));
  if (TextField* t = mc->text("t_fork")) {
    std::string notes;
    for (const std::string& n : Line::forkNotes([&](int e) { return ScoreScreen::numberAt(s0, "endingGot", e) > 0; }))
      notes += (notes.empty() ? "" : "\n") + n;
    t->setText(notes);
  }
  Clip* list = results(ctx);
  for (int i = 0; list && i < Line::kEndings; ++i) {
    Clip* m = list->clip("m" + std::to_string(i));
    if (!m) continue;
    // Frames count from 1, so ending 0 rests on frame 1.
    m->gotoAndStop(i + 1);
    m->visible = false;
    if (ScoreScreen::numberAt(s0, "endingGot", i) <= 0) continue;
    m->visible = true;
    Clip* glow = m->clip("mc");
    if (glow) glow->visible = false;
    // Only the ending just reached glows. Resetting now_ending uses the mark up, so the next call
    // leaves every glow hidden.
    if (i == ctx.line.now_ending) {
      ctx.line.now_ending = -1;
      if (glow) glow->visible = true, glow->play();
    }
    if (Clip* star = m->clip("star"))
      if (int f = starFrame(textAt(s0, "level", i))) star->gotoAndStop(f);
  }
}

void EndingsPage::showRw(Ctx& ctx) {
  Clip* list = results(ctx);
  const Store& s0 = ctx.sl.s0();
  // Portrait r0 belongs to character 1, because entry 0 of knowName is not a character.
  for (int j = 0; list && j < kPortraits; ++j)
    if (DisplayObject* r = list->child("r" + std::to_string(j))) r->visible = known(s0, j + 1);
}

void EndingsPage::showObj(Ctx& ctx) {
  Clip* list = results(ctx);
  for (int j = 0; list && j < kObjects; ++j)
    if (DisplayObject* o = list->child("obj" + std::to_string(j))) o->visible = false;
}

void EndingsPage::showBest(Ctx& ctx, int i) {
  Clip* info = panel(ctx);
  const Store& s0 = ctx.sl.s0();
  if (!hasPlayer(s0, i)) {
    if (info) info->visible = false;
    clearPanel(info);
    return;
  }
  if (info) info->visible = true;
  setText(info, "t_ending", Line::endingTitle(i));
  setText(info, "t_player", textAt(s0, "player", i));
  // Classes above 3 show dashes for score, level and time, whatever the store holds.
  if (Line::endingClass(i) <= 3) {
    const std::string level = textAt(s0, "level", i);
    setText(info, "t_score", std::to_string(int(ScoreScreen::numberAt(s0, "score", i))));
    setText(info, "t_level", level.empty() ? "--" : level);
    setText(info, "t_time", textAt(s0, "time", i));
  } else {
    setText(info, "t_score", "--");
    setText(info, "t_level", "--");
    setText(info, "t_time", kNoTime);
  }
}

void EndingsPage::recordClick() {
  // Hidden first, so a click that hits no ending closes the panel; showBest shows it again if
  // there is a record.
  if (Clip* info = panel(ctx_)) info->visible = false;
  Clip* list = results(ctx_);
  const double x = ctx_.stage.mouseX(), y = ctx_.stage.mouseY();
  for (int i = 0; list && i < Line::kEndings; ++i) {
    Clip* m = list->clip("m" + std::to_string(i));
    if (m && m->hitTestPoint(x, y, true)) {
      showBest(ctx_, i);
      return;
    }
  }
}

// Returns true when the release was used by the card, whether it opened, stayed open or closed,
// and false when no known portrait was hit.
bool EndingsPage::profileCardStep() {
  if (card_) {
    // The card has seen this release first; a click on its small portrait
    // changes the outfit and keeps it open.
    if (card_->shown()) return true;
    // Undoes the -2 set on opening; both changes must stay paired with the life of card_.
    ctx_.game.zt = 2;
    card_.reset();
    return true;
  }
  Clip* list = results(ctx_);
  const Store& s0 = ctx_.sl.s0();
  const double x = ctx_.stage.mouseX(), y = ctx_.stage.mouseY();
  for (int c = 1; list && c < kPortraits; ++c) {
    if (!known(s0, c)) continue;
    DisplayObject* r = list->child("r" + std::to_string(c - 1));
    if (r && r->hitTestPoint(x, y, true)) {
      card_ = std::make_unique<RenWuJianJie>(ctx_, c);
      ctx_.game.zt = -2;
      return true;
    }
  }
  return false;
}

}  // namespace qm
