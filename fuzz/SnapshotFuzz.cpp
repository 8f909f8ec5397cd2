#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <memory>
#include <string>

#include "fuzz/Fuzz.h"
#include "assets/Library.h"
#include "item/Wpl.h"
#include "juqing/Party.h"
#include "runtime/ClickPoint.h"
#include "runtime/DateClock.h"
#include "runtime/Random.h"
#include "runtime/SoundBackend.h"
#include "runtime/Stage.h"
#include "runtime/Store.h"
#include "shell/Ctx.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "sl/SaveLoad.h"

namespace qm::fuzz {
namespace {

// The slot the inputs are written to (slot 1 is the autosave's).
constexpr int kSlot = 2;
// Frames a loaded play runs past its waiting screen before its state is
// checked: its timers, the clock and the room's frame handlers see the
// loaded values.
constexpr int kFramesAfterLoad = 8;

std::string assetsDir() {
  if (const char* env = std::getenv("QM_ASSETS"); env && *env) return env;
  return std::string(QM_SOURCE_DIR) + "/assets";
}

// One game without a platform (no drawing, recorded sound, stores in
// memory), driven by clicks into a play. Kept for the whole run: the art is
// read once, and every input is loaded into a fresh play controller, as the
// load screen does.
struct Play {
  Play() {
    clock.set({2026, 1, 2, 3, 4, 5});
    Platform p;
    p.quit = [] {};
    ctx = std::make_unique<Ctx>(stage, rng, clock, db, sound, p);
    game = std::make_unique<Game>(*ctx);
  }
  void frame() {
    stage.advanceFrame();
    if (db.dirty()) db.commit();
  }
  template <class F>
  bool until(F done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) frame();
    return done();
  }
  DisplayObject* find(const std::string& path) {
    if (path[0] == '/') return stage.find(path);
    return ctx->main.MC ? ctx->main.MC->find(path) : nullptr;
  }
  bool click(const std::string& path) {
    DisplayObject* o = find(path);
    if (!o) return false;
    const std::optional<Point> at = clickPoint(stage, *o);
    if (!at) return false;
    stage.pointerPress(at->x, at->y);
    stage.pointerRelease(at->x, at->y);
    return true;
  }
  // Start screen, language, notice, menu, name screen: a new play in free
  // exploration once its opening scene is ended.
  bool startPlay() {
    Ctx& c = *ctx;
    if (!click("/mc/t_chinese") || !click("/mc")) return false;
    Clip* note = nullptr;
    if (!until([&] { note = c.main.MC ? c.main.MC->clip("mc") : nullptr;
                     return note && note->child("ok") && !note->isPlaying(); }, 3000)) return false;
    if (!click("mc/ok") || !until([&] { return c.game.zt == 0 && c.main.MC && c.main.MC->child("t_newGame"); }, 3000))
      return false;
    until([&] { return !c.main.MC->isPlaying(); }, 300);
    if (!click("t_newGame") || !click("/mc/ID/ok") || !until([&] { return c.main.begin; }, 200)) return false;
    if (c.plot.now_plot >= 0) c.play->plots()[size_t(c.plot.now_plot)]->end();
    if (!until([&] { return c.main.zt == 1 && c.plot.now_plot == -1; }, 200)) return false;
    c.sl.s0().set("showTips", 2);  // the load screen's help stays down
    return true;
  }

  // read once per process (a new play after an ending keeps the art)
  std::shared_ptr<const Library> library = Library::shared(assetsDir());
  Stage stage{library.get()};
  Random rng{1};
  DateClock clock;
  StoreDb db{":memory:"};
  RecordingSoundBackend sound;
  std::unique_ptr<Ctx> ctx;
  std::unique_ptr<Game> game;
};

// Released at exit, so that the leak checker of the sanitizer pass sees nothing held.
std::unique_ptr<Play> g_play;
int g_loads = 0;

Play& play() {
  if (!g_play || !g_play->ctx->play) {
    g_play.reset();
    g_play = std::make_unique<Play>();
    if (!g_play->startPlay()) {
      std::fprintf(stderr, "snapshot fuzz: could not reach a play by clicks\n");
      std::abort();
    }
  }
  return *g_play;
}

// What a loaded play must hold, whatever the slot said.
std::string checkPlay(Ctx& c) {
  if (!c.play) return {};
  static const double kStates[] = {0, 0.9, 1, 2, 3, 3.9, 4, 6, 7};
  if (std::find(std::begin(kStates), std::end(kStates), c.main.zt) == std::end(kStates))
    return "play state " + std::to_string(c.main.zt) + " outside its set";
  Wpl& w = c.play->wpl();
  int n = 0;
  for (int item : w.get()) n += item >= 0;
  if (n != w.total) return "bar total " + std::to_string(w.total) + " but " + std::to_string(n) + " items";
  std::vector<int> members;
  for (size_t i = 1; i < c.plot.ranks.size(); ++i)
    if (c.plot.ranks[i] == 1) members.push_back(int(i));
  std::vector<int> order = c.plot.now_ranks;
  std::sort(order.begin(), order.end());
  if (order != members) return "party order does not match its members";
  return {};
}

}  // namespace

std::string snapshot(const uint8_t* data, size_t size) {
  const std::optional<Value> v = StoreDb::decode(data, size);
  if (!v || !v->is_object()) return {};
  Play& p = play();
  Ctx& c = *p.ctx;
  Store& slot = c.sl.slot(kSlot);
  slot.clear();
  for (const auto& [name, value] : v->items()) slot.set(name, value);
  // The load screen during the play: the slot list reads every slot, a
  // slot that reads whole asks, yes loads it into a fresh play controller.
  c.openSaveLoad(2);
  p.frame();
  if (!p.click("SaveLoad/b" + std::to_string(kSlot))) return "no slot button to click";
  // The game lets the screen go once it is closed: asked afresh each time.
  auto open = [&] { return p.game->saveLoad() && p.game->saveLoad()->shown(); };
  if (open() && p.find("SaveLoad/tips/yes")) p.click("SaveLoad/tips/yes");
  const bool loaded = !c.slf.loadingStatus && slot.getOr("loadTime", 0) != v->value("loadTime", Value());
  if (loaded) ++g_loads;
  if (std::getenv("QM_FUZZ_TRACE"))
    std::fprintf(stderr, "snapshot: loaded %d, play zt %g, begin %d, screen open %d, tips %d\n", int(loaded), c.main.zt,
                 int(c.main.begin), int(open()), p.find("SaveLoad/tips") && p.find("SaveLoad/tips")->asClip() ? p.find("SaveLoad/tips")->asClip()->currentFrame() : -1);
  // Behind the waiting screen, then a few frames of the loaded play.
  p.until([&] { return c.main.begin || !c.play; }, 600);
  for (int i = 0; i < kFramesAfterLoad; ++i) p.frame();
  if (std::string r = checkPlay(c); !r.empty()) return r;
  if (open() && !p.click("SaveLoad/back_btn")) return "the load screen cannot be closed";
  p.frame();
  return {};
}

int snapshotLoads() { return g_loads; }

size_t snapshotMutate(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  std::optional<Value> v = StoreDb::decode(data, size);
  if (!v || !v->is_object() || v->empty()) return 0;
  std::mt19937 rng(seed);
  auto pick = [&](size_t n) { return size_t(rng() % n); };
  const double inf = std::numeric_limits<double>::infinity();
  const Value specials[] = {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 1e300, -1e300, 2147483647, -2147483648LL,
                            std::numeric_limits<int64_t>::max(), std::numeric_limits<uint64_t>::max(), 4294967296LL,
                            1e9, 2e9, -1, 0, 1, 2, 3, 6, 36, 71, 108, 109, 200, 0.5, 2.5, -0.5, "x", "", true, false,
                            nullptr, Value::array(), Value::object(), Value::binary({0xff, 0xd8, 0xff, 0xd9})};
  for (int round = 0, rounds = 1 + int(pick(3)); round < rounds; ++round) {
    auto it = std::next(v->begin(), long(pick(v->size())));
    Value* node = &*it;
    // Down into the field's lists a random number of levels.
    while ((node->is_array() || node->is_object()) && !node->empty() && pick(4) != 0)
      node = &*std::next(node->begin(), long(pick(node->size())));
    switch (pick(6)) {
      case 0:
      case 1:
      case 2:
        *node = specials[pick(std::size(specials))];
        break;
      case 3:  // a small whole number, the kind indices and states are made of
        *node = int(pick(400)) - 100;
        break;
      case 4:  // a number nudged
        if (node->is_number()) *node = node->get<double>() + (pick(2) ? 1 : -1) * double(1 + pick(3));
        else *node = specials[pick(std::size(specials))];
        break;
      default:  // a list shortened, lengthened or emptied
        if (node->is_array() && !node->empty()) {
          const size_t k = pick(node->size());
          if (pick(3) == 0) node->erase(k);
          else if (pick(2)) node->push_back((*node)[k]);
          else *node = Value::array();
        } else {
          *node = Value::array({*node});
        }
    }
  }
  const std::vector<uint8_t> out = StoreDb::encode(*v);
  if (out.size() > maxSize) return 0;
  std::memcpy(data, out.data(), out.size());
  return out.size();
}

}  // namespace qm::fuzz
