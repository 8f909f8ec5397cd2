// A seeded monkey: random clicks (mostly inside clickable clips), drags,
// keys, text, background/foreground, with cheap invariants checked after
// every event. The events depend only on the seed and the game, so a
// failure replays from its seed and event number:
//   QM_MONKEY_SEED=S QM_MONKEY_EVENTS=N ./build/qm_tests --gtest_filter='Monkey*'
#pragma once
#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "Harness.h"
#include "item/Wpl.h"
#include "juqing/Party.h"

#if defined(__has_include)
#if __has_include(<sanitizer/common_interface_defs.h>) && (defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__))
#include <sanitizer/common_interface_defs.h>
// Guards the call to __sanitizer_set_death_callback, which exists only when a sanitizer runtime is
// linked in.
#define QM_MONKEY_SANITIZER 1
#endif
#endif

#if defined(__SANITIZE_ADDRESS__)
#define QM_MONKEY_SLOW 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Nested inside the check for __has_feature, because a preprocessor that lacks it couldn't parse
// the call in a shared condition.
#define QM_MONKEY_SLOW 1
#endif
#endif

namespace qm::test {

// Events per scene when QM_MONKEY_EVENTS is unset: the sanitizer build runs
// about twenty times slower, so it takes fewer.
#ifdef QM_MONKEY_SLOW
inline constexpr long kMonkeyEvents = 120;
#else
inline constexpr long kMonkeyEvents = 900;
#endif

// Where the monkey is, for the crash handlers (which may only write).
inline char g_monkeyWhere[160] = "";

// Uses write() on standard error because it may be called inside a signal handler, where printf
// isn't allowed. An empty buffer means that no monkey is running.
inline void monkeyPrintWhere() {
  if (g_monkeyWhere[0]) {
    ssize_t n = ::write(2, g_monkeyWhere, strlen(g_monkeyWhere));
    (void)n;
  }
}

inline void monkeyOnSignal(int sig) {
  monkeyPrintWhere();
  // With the default action restored first, raising the signal again ends the process with its
  // original cause instead of coming back here.
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

inline void installMonkeyHandlers() {
  // Set for the whole process, so the handlers are installed by the first monkey and later ones
  // change nothing.
  static bool done = false;
  if (done) return;
  done = true;
  for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(s, monkeyOnSignal);
#ifdef QM_MONKEY_SANITIZER
  __sanitizer_set_death_callback(monkeyPrintWhere);
#endif
}

// Accepts only a whole, non-negative decimal number: "120" gives 120, while an unset or empty
// variable, "12x" and "-3" give the fallback.
inline long envNumber(const char* name, long fallback) {
  const char* v = std::getenv(name);
  if (!v || !*v) return fallback;
  char* end = nullptr;
  long n = std::strtol(v, &end, 10);
  return end && *end == 0 && n >= 0 ? n : fallback;
}

// Plays one scene: run() alternates step() and check() until the count is reached or an invariant
// breaks. All choices are drawn from rng_, so adding, removing or reordering a draw changes what
// every seed replays.
class Monkey {
 public:
  // `start` makes a fresh game on the scene's screen (again after the game quits).
  using Start = std::function<std::unique_ptr<Harness>()>;
  Monkey(Start start, uint64_t seed, std::string scene)
      : start_(std::move(start)), rng_(seed), seed_(seed), scene_(std::move(scene)) {
    installMonkeyHandlers();
  }

  // Runs `events` events; false (with `failure` set) at the first broken invariant.
  bool run(long events) {
    // Counts from 1, so a failure at event N is reached again by a run of exactly N events.
    for (event_ = 1; event_ <= events; ++event_) {
      // Filled in before the event, since a crash handler can't format text. A long scene name is
      // cut to fit the buffer.
      std::snprintf(g_monkeyWhere, sizeof g_monkeyWhere, "\nmonkey crashed: scene %s seed %llu event %ld (replay: QM_MONKEY_SEED=%llu QM_MONKEY_EVENTS=%ld)\n",
                    scene_.c_str(), (unsigned long long)seed_, event_, (unsigned long long)seed_, event_);
      // True on the first event, when there is no game yet, and after the game quits; only the
      // second counts as a restart.
      if (!hp_ || hp_->host.quitRequested()) {
        if (hp_) ++restarts_;
        // Destroys the old game before the new one is made; the assignment alone would keep both
        // alive while start_ runs.
        hp_.reset();
        hp_ = start_();
        if (!hp_) return fail("the scene's screen was not reached");
      }
      step();
      if (!check()) return false;
      const Ctx& c = hp_->ctx();
      // Keeps three characters of the play state, so 0.9, printed as "0.900000", is logged as
      // "0.9".
      seen_.insert("game " + std::to_string(int(c.game.zt)) + (c.play ? " play " + std::to_string(c.main.zt).substr(0, 3) : ""));
    }
    // Emptied so that a crash after the run isn't reported as the monkey's.
    g_monkeyWhere[0] = 0;
    return true;
  }
  const std::string& failure() const { return failure_; }
  std::string where() const {
    return "scene " + scene_ + " seed " + std::to_string(seed_) + " event " + std::to_string(event_) +
           " (replay: QM_MONKEY_SEED=" + std::to_string(seed_) + " QM_MONKEY_EVENTS=" + std::to_string(event_) + ")";
  }
  // After a complete run this is one past the last event, because the loop has already moved on.
  long event() const { return event_; }
  int restarts() const { return restarts_; }
  // The screen and play states the run went through, for the log.
  std::string seen() const {
    std::string out;
    for (auto& s : seen_) out += (out.empty() ? "" : ", ") + s;
    return out;
  }

 private:
  // Gives 0 to n - 1 and needs n to be at least 1. The standard doesn't fix how distributions use
  // the generator, so a seed replays only with the same standard library.
  int below(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng_)); }
  double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }

  // Visible, mouse-enabled objects that take pointer events (or hold ones that do).
  void collect(DisplayObject* o, std::vector<DisplayObject*>& out) {
    // A hidden or fully transparent object also rules out everything inside it.
    if (!o->visible || o->alpha <= 0) return;
    Clip* c = o->asClip();
    if (o->mouseEnabled && (o->hasListener(EventType::Release) || o->hasListener(EventType::Press) || !o->name.empty()))
      out.push_back(o);
    // Separate from the object's own mouseEnabled: children of a disabled clip are still
    // collected.
    if (c && c->mouseChildren)
      for (auto& ch : c->children()) collect(ch.get(), out);
  }

  // Tries up to eight random points of the bounding box, since a shape may fill only part of it.
  // On failure x and y may hold a missed point, which the caller overwrites.
  bool pointIn(DisplayObject& o, double& x, double& y) {
    Rect b = o.getBounds();
    if (!(b.w > 0 && b.h > 0)) return false;
    for (int i = 0; i < 8; ++i) {
      x = real(b.x, b.x + b.w), y = real(b.y, b.y + b.h);
      if (o.hitTestPoint(x, y, true)) return true;
    }
    return false;
  }

  void randomPoint(double& x, double& y) {
    std::vector<DisplayObject*> targets;
    if (auto r = hp_->host.stage.root()) collect(r.get(), targets);
    // Aims at a target eight times in ten; otherwise, or if the target can't be hit, the point
    // falls anywhere up to 20 units outside the stage. The empty check comes first because
    // below(0) isn't valid.
    if (!targets.empty() && below(10) < 8) {
      DisplayObject* o = targets[size_t(below(int(targets.size())))];
      if (pointIn(*o, x, y)) return;
    }
    x = real(-20, Stage::kWidth + 20), y = real(-20, Stage::kHeight + 20);
  }

  std::string text() {
    // Includes two strings that aren't valid UTF-8, as well as format specifiers and markup.
    static const char* kTexts[] = {"林", "侦探", "😀👻", "abc", "  ", "钥匙123", "\xe4\xb8", "\xff\xfe", "%s%n", "<b>粗</b>&amp;",
                                   // the debug console's words
                                   "r02", "r04", "u02", "u04", "g07", "g999", "kj", "ukj"};
    constexpr int n0 = int(std::size(kTexts));
    // Two values beyond the table select the long text, which has 200 to 4199 characters.
    int k = below(n0 + 2);
    if (k < n0) return kTexts[k];
    std::string s;
    const int n = 200 + below(4000);
    for (int i = 0; i < n; ++i) s += below(2) ? "雾" : "a";
    return s;
  }

  void frames(int n) {
    for (int i = 0; i < n && !hp_->host.quitRequested(); ++i) hp_->host.frame();
  }

  void step() {
    Stage& st = hp_->host.stage;
    // One draw out of 100 picks the event: 55 clicks, 10 drags, 8 keys, 5 texts, 2 trips to the
    // background, 4 moves, and 16 that only let frames pass.
    const int k = below(100);
    double x = 0, y = 0;
    if (k < 55) {  // a click
      randomPoint(x, y);
      st.pointerMove(x, y);
      st.pointerPress(x, y);
      // One click in four has a frame between press and release, so the screen may change under
      // the pointer.
      if (below(4) == 0) frames(1);
      st.pointerRelease(x, y);
      if (below(5) == 0) {  // a double click
        st.pointerPress(x, y);
        st.pointerRelease(x, y);
      }
    } else if (k < 65) {  // a drag
      randomPoint(x, y);
      st.pointerPress(x, y);
      const int steps = 1 + below(6);
      for (int i = 0; i < steps; ++i) {
        // Not limited to the stage, so a drag can also end outside it.
        x += real(-120, 120), y += real(-90, 90);
        st.pointerMove(x, y);
        frames(below(3));
      }
      st.pointerRelease(x, y);
    } else if (k < 73) {
      static const char* kKeys[] = {"back", "menu", "escape", "enter", "backspace"};
      st.key(kKeys[below(5)]);
    } else if (k < 78) {
      if (below(2) == 0) {  // a player clicks into a visible field first
        std::vector<DisplayObject*> all;
        if (auto r = st.root()) collect(r.get(), all);
        std::vector<TextField*> fields;
        for (DisplayObject* o : all)
          if (TextField* t = o->asText(); t && t->input) fields.push_back(t);
        if (!fields.empty()) st.setFocus(fields[size_t(below(int(fields.size())))]);
      }
      st.textInput(text());
    } else if (k < 80) {
      st.lifecycle(false);
      frames(below(4));
      st.lifecycle(true);
    } else if (k < 84) {
      randomPoint(x, y);
      st.pointerMove(x, y);
    }
    // One event in ten is followed by 5 to 64 frames, the others by 0 to 3, so events land both
    // during and after transitions.
    frames(below(10) == 0 ? 5 + below(60) : below(4));
  }

  bool fail(const std::string& why) {
    failure_ = why + " at " + where();
    g_monkeyWhere[0] = 0;
    return false;
  }

  // Only reads the game, so checking doesn't alter the replay. Outside a play there is nothing to
  // compare.
  bool check() {
    Ctx& c = hp_->ctx();
    if (!c.play) return true;
    static const double kStates[] = {0, 0.9, 1, 2, 3, 3.9, 4, 6, 7};
    const double zt = c.main.zt;
    // Compares doubles exactly: a state must equal a listed value, not merely come near it.
    if (std::find(std::begin(kStates), std::end(kStates), zt) == std::end(kStates))
      return fail("play state " + std::to_string(zt) + " outside its set");
    Wpl& w = c.play->wpl();
    int n = 0;
    // A negative entry is an empty place in the bar and isn't counted.
    for (int item : w.get()) n += item >= 0;
    if (n != w.total) return fail("bar total " + std::to_string(w.total) + " but " + std::to_string(n) + " items");
    if (w.now_item >= 0 && w.placeOf(w.now_item) < 0) return fail("the held item " + std::to_string(w.now_item) + " is not in the bar");
    const auto& order = c.plot.now_ranks;
    std::vector<int> members;
    for (size_t i = 1; i < c.plot.ranks.size(); ++i)
      if (c.plot.ranks[i] == 1) members.push_back(int(i));
    // The party may stand in any order, so a sorted copy is compared with the ascending member
    // list: {3, 1} matches members 1 and 3, while a duplicate or a missing member fails.
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    if (sorted != members) return fail("party order does not match its members");
    // Covers are normal during a story scene, so they are checked only in play state 1 with no
    // scene running and the screen on the stage.
    if (zt == 1 && c.plot.now_plot == -1 && c.main.begin && c.main.MC && c.main.MC->onStage()) {
      if (Clip* jq = c.main.MC->clip("jq"); jq && jq->visible) {
        DisplayObject* black = jq->child("black");
        Clip* pic = jq->clip("pic");
        DisplayObject* picBlack = pic ? pic->child("black") : nullptr;
        if ((black && black->visible && black->alpha >= 1) || (pic && pic->visible && pic->currentFrame() > 1 && picBlack && picBlack->alpha >= 1))
          return fail("a story cover over the room in free exploration");
      }
    }
    return true;
  }

  Start start_;
  std::unique_ptr<Harness> hp_;
  int restarts_ = 0;
  std::mt19937_64 rng_;
  uint64_t seed_;
  std::string scene_;
  long event_ = 0;
  std::string failure_;
  std::set<std::string> seen_;
};

}  // namespace qm::test
