/*
 * Finds the player's place by testing the hint table against the live play each time it is asked;
 * the current step itself is not stored. What is kept is the id of the step last asked about, its
 * level and the answer flag, so shown() and ask() work out current() anew and compare ids.
 */
#include "juqing/HintBook.h"

#include <algorithm>

#include "item/Item.h"
#include "item/Wpl.h"
#include "juqing/Plot.h"
#include "miti/Miti.h"
#include "shell/Ctx.h"
#include "shell/Main.h"
#include "world/Map.h"

namespace qm {

namespace {
template <class List>
auto* at(List& list, int i) {
  return i >= 0 && size_t(i) < list.size() ? list[size_t(i)].get() : nullptr;
}
bool played(const Plot* p, int m) { return p && m >= 0 && size_t(m) < p->done.size() && p->done[size_t(m)] > 0; }
}  // namespace

bool HintBook::holds(const HintCond& c) const {
  Main* play = ctx_.play;
  if (!play) return false;
  using K = HintCond::Kind;
  // All three lookups run before the kind is known; at() gives null when c.a is no index of that
  // list, and each case reads just the one it needs.
  const Item* item = at(play->items(), c.a);
  const Miti* miti = at(play->miti(), c.a);
  const Plot* scene = at(play->plots(), c.a);
  switch (c.kind) {
    case K::Route: return ctx_.line.line_index == c.a;
    case K::FreePlay: {
      const int r = ctx_.line.line_index;
      return r == 1 || r == 2 || r == 6;
    }
    case K::Got: return item && item->get == 1;
    case K::NotGot: return !item || item->get != 1;
    case K::Held: {
      const auto& bag = play->wpl().get();
      return std::find(bag.begin(), bag.end(), c.a) != bag.end();
    }
    case K::ItemZt: return item && item->zt >= c.b;
    case K::ItemReBelow: return item && item->re.is_number() && item->re.get<double>() < c.b;
    case K::Miti: return miti && miti->zt >= c.b;
    // False for a missing puzzle, as Miti is, so the two are not exact opposites.
    case K::MitiBelow: return miti && miti->zt < c.b;
    case K::Played: return played(scene, c.b);
    case K::NotPlayed: return !played(scene, c.b);
    case K::Visited: return play->map().visited(c.a);
    case K::NotVisited: return !play->map().visited(c.a);
    case K::InRoom: return ctx_.room.room == c.a;
    case K::NotInRoom: return ctx_.room.room != c.a;
  }
  return false;
}

bool HintBook::holdsAll(const std::vector<HintCond>& cs) const {
  return std::all_of(cs.begin(), cs.end(), [this](const HintCond& c) { return holds(c); });
}

const HintStep* HintBook::current() const {
  if (!ctx_.play || !ctx_.main.begin) return nullptr;
  // An empty `done` needs its own test: holdsAll() is true for an empty list and would count the
  // step as taken.
  for (const HintStep& s : hintSteps())
    if (holdsAll(s.when) && (s.done.empty() || !holdsAll(s.done))) return &s;
  return nullptr;
}

std::string HintBook::text(const HintStep& s, int k) const {
  const std::string& t = s.hints[size_t(k)];
  std::string out;
  for (size_t i = 0; i < t.size(); ++i) {
    // A brace without its closing partner is copied as plain text.
    const size_t close = t[i] == '{' ? t.find('}', i) : std::string::npos;
    if (close == std::string::npos) {
      out += t[i];
      continue;
    }
    const std::string v = hintValue(t.substr(i + 1, close - i - 1), ctx_);
    out += v.empty() ? "（照线索推算）" : v;
    i = close;
  }
  return out;
}

int HintBook::shown() const {
  const HintStep* s = current();
  return s && s->id == askedStep_ ? asked_ : 0;
}

bool HintBook::ask() {
  const HintStep* s = current();
  if (!s) return false;
  if (s->id != askedStep_) askedStep_ = s->id, asked_ = 0;
  if (asked_ >= kLevels) return false;
  // The third request sets the flag; a later step resets asked_ but leaves the flag alone.
  if (++asked_ == kLevels) answerUsed_ = true;
  return true;
}

}  // namespace qm
