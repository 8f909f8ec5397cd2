/*
 * Turns a finished play into a score and rank, keeps the best result per ending in the profile and
 * fills the score screen. showScore() drives the rest: it gathers the figures into ctx.score,
 * calls compute(), then record(), and totals() last so that the sums include a new record. The
 * records are parallel lists in the store, with the ending's number as the index into each.
 */
#include "shell/ScoreScreen.h"

#include <cmath>

#include "juqing/Line.h"
#include "shell/Ctx.h"

namespace qm {

ScoreResult ScoreScreen::compute(const ScoreInput& in) {
  // 125 s is 0 h, 2 min and 5 s, which costs 2 * 2 + (5 + 29) / 30 = 5 points.
  const int h = in.seconds / 3600, m = (in.seconds / 60) % 60, sec = in.seconds % 60;
  // each started half minute costs a point
  const int penalty = 120 * h + 2 * m + (sec + 29) / 30 + 2 * in.autoMove + 2 * in.rest;
  const double b = 2 * in.bonus;
  // The bonus counts double and also moves the top ranks. With a bonus of 100, b is 200 and base
  // 1200: S runs from 1000, SS from 1080 and SSS from 1140. A play with loads that reaches 1140 or
  // more is held at 1140 with SS.
  const double base = 1000 + b;
  ScoreResult r;
  double score = std::max(100.0, base - penalty);
  if (score < 400) r.level = "D";
  else if (score < 700) r.level = "C";
  else if (score < 900) r.level = "B";
  else if (score < 1000) r.level = "A";
  else if (score < base - std::floor(0.6 * b)) r.level = "S";
  else if (score < base - std::floor(0.3 * b)) r.level = "SS";
  else if (in.loadTime > 0) score = base - std::floor(0.3 * b), r.level = "SS";
  else r.level = "SSS";
  r.score = int(std::floor(score));
  // Comes last because it overrides whatever score and rank were worked out above.
  if (in.dj > 0) r.score = 0, r.level = "--";
  return r;
}

double ScoreScreen::numberAt(const Store& s0, const char* field, int i) {
  Value list = s0.getOr(field, Value::array());
  if (!list.is_array() || i < 0 || size_t(i) >= list.size() || !list[size_t(i)].is_number()) return 0;
  return list[size_t(i)].get<double>();
}

// Pads up to i, so setting entry 2 of an empty list gives pad, pad, v. i must not be negative, as
// size_t(i) would become huge; record() checks the range first.
void ScoreScreen::setAt(Store& s0, const char* field, int i, const Value& v, const Value& pad) {
  Value list = s0.getOr(field, Value::array());
  if (!list.is_array()) list = Value::array();
  while (list.size() <= size_t(i)) list.push_back(pad);
  list[size_t(i)] = v;
  s0.set(field, list);
}

bool ScoreScreen::record(Store& s0, int e, const ScoreResult& r, const std::string& player,
                         const std::string& autoMove, const std::string& time, int seconds) {
  if (e < 0 || e >= Line::kEndings) return false;
  const double stored = numberAt(s0, "score", e);
  // A stored 0 means no record yet, so even a result of 0 is kept there. With 950 in 1800 s
  // stored, 950 in 1700 s replaces it and 950 in 1800 s does not.
  const bool better = stored == 0 || r.score > stored || (r.score == stored && seconds < numberAt(s0, "time_s", e));
  if (!better) return false;
  // `score` and `time_s` are padded with 0 because they are summed and compared as numbers; the
  // text lists are padded with null.
  setAt(s0, "score", e, r.score, 0);
  setAt(s0, "player", e, player, nullptr);
  setAt(s0, "level", e, r.level, nullptr);
  setAt(s0, "autoMove", e, autoMove, nullptr);
  setAt(s0, "time", e, time, nullptr);
  setAt(s0, "time_s", e, seconds, 0);
  return true;
}

int ScoreScreen::totals(Store& s0) {
  double total = 0, totalTime = 0;
  for (int i = 0; i < Line::kEndings; ++i) total += numberAt(s0, "score", i), totalTime += numberAt(s0, "time_s", i);
  s0.set("total", int(total));
  s0.set("totalTime", int(totalTime));
  return int(total);
}

void ScoreScreen::showScore(Ctx& ctx) {
  Clip* mc = ctx.main.MC;
  Store& s0 = ctx.sl.s0();
  const int e = ctx.line.now_ending;
  const auto table = Line::init();
  // For an ending outside the table the title is empty and the bonus 0, and record() refuses it,
  // but the figures and totals are still worked out.
  const EndingRow* row = e >= 0 && e < Line::kEndings ? &table[size_t(e)] : nullptr;
  if (Clip* bg = mc ? mc->clip("bg") : nullptr) bg->gotoAndStop(std::max(1, ctx.line.line_index));
  Clip* list = mc ? mc->clip("scoreList") : nullptr;
  auto show = [&](const char* name, const std::string& text) {
    if (TextField* t = list ? list->text(name) : nullptr) t->setText(text);
  };
  ScoreFields& out = ctx.score;
  Value id = s0.getOr("ID", "佚名玩家");
  out.player = id.is_string() ? id.get<std::string>() : "佚名玩家";
  out.ending = e;
  out.title = row ? row->title : "";
  out.walks = ctx.score.autoMove;
  out.rest = ctx.plot.rest;
  out.dj = ctx.plot.dj;
  out.loads = ctx.main.loadTime;
  out.seconds = ctx.time.s;
  show("t_player", out.player);
  show("t_ending", out.title);
  show("t_autoMove", std::to_string(out.walks));
  show("t_rest", std::to_string(out.rest));
  show("t_dj", std::to_string(out.dj));
  show("t_load", std::to_string(out.loads));
  Clip* clock = list ? list->clip("time_mc") : nullptr;
  ctx.time.showTime(clock);
  // the stored time is what the clock display reads
  std::string hms[3];
  const auto parts = ctx.time.showTime(nullptr);
  const char* names[] = {"h", "m", "s"};
  for (int i = 0; i < 3; ++i) {
    TextField* t = clock ? clock->text(names[i]) : nullptr;
    // A clock field that is missing is replaced by the computed part, padded to two digits: 5
    // becomes "05".
    hms[i] = t ? t->text() : (parts[size_t(i)] < 10 ? "0" : "") + std::to_string(parts[size_t(i)]);
  }
  out.time = hms[0] + "：" + hms[1] + "：" + hms[2];
  const ScoreResult r = compute({out.seconds, out.walks, out.rest, out.dj, out.loads, row ? row->weight : 0});
  out.score = r.score;
  out.level = r.level;
  show("t_score", std::to_string(r.score));
  show("t_level", r.level);
  out.recorded = record(s0, e, r, out.player, std::to_string(out.walks), out.time, out.seconds);
  out.total = totals(s0);
  show("t_total", std::to_string(out.total));
  show("t_hint", out.hintAnswer ? "本局翻看过提示手册的答案" : "");
  out.shown = true;
}

}  // namespace qm
