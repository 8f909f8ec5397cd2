// A real play with a scene of the test's own: its modules are scripts the
// test writes, its jump rule a table the test fills.
#pragma once
#include <functional>
#include <map>

#include "juqing/Party.h"
#include "juqing/Plot.h"
#include "shell/Main.h"
#include "tests/e2e/Harness.h"
#include "world/Map.h"
#include "world/Room.h"

namespace qm::test {

class ScriptScene : public Plot {
 public:
  ScriptScene(Ctx& ctx, int index) : Plot(ctx, index, 6) {}
  std::map<int, Script> modules;
  std::function<int(int module, int select)> rule;  // next module; unset keeps the module
  int setValues = 0;
  using Plot::hits;

 protected:
  void module(int m) override {
    for (auto& l : modules[m]) add(l);
  }
  int jumpRule() override { return rule ? rule(now_module, select) : now_module; }
  void setValue() override { ++setValues; }
};

// Counts the autosaves asked for at scene ends.
class CountingSaver : public PlotSaver {
 public:
  explicit CountingSaver(int& n) : n_(n) {}
  void autoSave() override { ++n_; }

 private:
  int& n_;
};

struct StoryHarness : Harness {
  // A play in free exploration: an opening that runs is ended first.
  void freePlay() {
    startNewGame();
    Ctx& c = ctx();
    if (c.plot.now_plot >= 0) c.play->plots()[size_t(c.plot.now_plot)]->end();
    ASSERT_TRUE(until([&] { return c.main.zt == 1; }, 100));
  }
  // Stands in a room's view, the way a walk there leaves the player.
  void go(int room, int cam) {
    Ctx& c = ctx();
    c.room.room = room;
    c.room.floor = room < 100 ? room / 10 : -1;
    if (room <= 2) c.room.floor = -2;
    c.room.cam = cam;
    c.play->room().turn();
    c.play->map().room[size_t(room)] = 1;
    host.frame();
  }
  ScriptScene& install(int index = 20) {
    auto s = std::make_unique<ScriptScene>(ctx(), index);
    ScriptScene& ref = *s;
    ctx().play->plots()[size_t(index)] = std::move(s);
    return ref;
  }
  // A release at a point of the view that nothing else takes, then one frame.
  void tap(double x = 450, double y = 58) {  // the view's top edge: no door, arrow or item reaches it
    host.stage.pointerPress(x, y);
    host.stage.pointerRelease(x, y);
    host.frame();
  }
  // Runs frames until the story player is ready for the next line.
  bool ready(int limit = 300) { return until([&] { return ctx().plot.zt == 1; }, limit); }
  std::string td() { return screen()->text("td")->text(); }
  std::string tt() { return screen()->text("tt")->text(); }
  std::string tdHtml() { return screen()->text("td")->htmlText(); }
  std::string ttHtml() { return screen()->text("tt")->htmlText(); }
  Clip* panel() { return screen()->clip("jq"); }
  // Starts module m of the scene and waits for its entrance animation.
  void begin(ScriptScene& s, int m = 1) {
    s.start(m, false);
    Clip* hk = panel()->clip("hk");
    ASSERT_TRUE(until([&] { return !hk || hk->currentFrame() == hk->totalFrames(); }, 200));
  }
};

}  // namespace qm::test
