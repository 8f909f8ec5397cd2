// A scene that is due (one the next click anywhere would start) never takes
// a click aimed at something the play acts on: a control acts and the scene
// starts after it; a thing of the view waits for the scene and then gets
// its click. Over the five the fault was seen with: 拍照, a keypad's digits, a door,
// the small map's double-click and a turn arrow.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "camera/Camera.h"
#include "juqing/Plot.h"
#include "shell/Main.h"
#include "tests/miti/MitiPlay.h"
#include "world/Door.h"
#include "world/Map.h"
#include "world/Room.h"

namespace qm::test {
namespace {

// A scene of two lines that starts on any release while it is armed, in
// exploration or over a close-up.
class DueScene : public Plot {
 public:
  DueScene(Ctx& ctx, int index) : Plot(ctx, index, 1) {}
  bool armed = false;

 protected:
  bool triggerState() const override { return ctx_.main.zt == 1 || ctx_.main.zt == 4; }
  void triggers(double, double) override {
    if (!armed) return;
    armed = false;
    start(1, false);
  }
  void module(int m) override {
    if (m != 1) return;
    add(nlohmann::json("门外传来三下敲门声。"));
    add(nlohmann::json("再听，又没有了。"));
  }
};

struct DuePlay : MitiPlay {
  DuePlay() : MitiPlay(false) {
    auto& plots = ctx().play->plots();
    auto s = std::make_unique<DueScene>(ctx(), 0);
    scene = s.get();
    plots[0] = std::move(s);
    host.frame();  // the arrows show once a frame has seen the play free
  }
  bool sceneOn() { return ctx().plot.now_plot == 0; }
  // Clicks the story line on until the scene is over, then lets the play settle.
  void playScene() {
    for (int i = 0; i < 60 && sceneOn(); ++i) {
      pressRelease({340, 522});
      for (int f = 0; f < 10; ++f) host.frame();
    }
    ASSERT_FALSE(sceneOn()) << "the scene never ended";
    for (int f = 0; f < 10; ++f) host.frame();
  }
  // An effect asked for since the last call.
  bool heard(const std::string& key) {
    const auto keys = ctx().sounds.takeEffectKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  }
  DueScene* scene = nullptr;
};

struct Aimed {
  const char* what;
  std::function<void(DuePlay&)> prepare;  // before the scene is due
  std::function<void(DuePlay&)> click;    // the click (or clicks) aimed at the thing
  std::function<bool(DuePlay&)> acted;    // what the click did, once the scene is over
};

TEST(DueScene, AClickAimedAtAControlOrHotspotActsAndTheSceneStillPlays) {
  const Aimed cases[] = {
      {"拍照", {}, [](DuePlay& p) { p.click("b_takePic"); },
       [](DuePlay& p) { return p.ctx().play->camera().photoCount() == 1; }},
      {"a keypad's digits",
       [](DuePlay& p) {
         p.standAt(34, 3);
         p.clickLayer("mc1");  // the red shoe's note holds the code
         p.standAt(34, 2);
         p.setDoorPairForTest(7, 8, 0);
         p.clickLayer("s_m23");
         ASSERT_TRUE(p.closeUpOpen(23));
       },
       [](DuePlay& p) {
         for (const char* key : {"b2", "b9", "b4"}) p.clickKey(23, key);
         if (p.closeUpOpen(23)) p.clickViewCorner();
       },
       [](DuePlay& p) { return p.doorState(7) == 1; }},
      {"a door", {}, [](DuePlay& p) { p.clickLayer("d211"); },
       [](DuePlay& p) { return p.heard("lock"); }},  // its message gives way to the scene's objective
      {"the small map's double-click", {},
       [](DuePlay& p) {
         p.click("s_map");
         p.host.frame();
         p.click("s_map");
         EXPECT_TRUE(p.ctx().play->map().isOpen()) << "the map opens at once";
         p.click("map/back");
       },
       [](DuePlay&) { return true; }},
      {"a turn arrow", {},
       [](DuePlay& p) { p.click("fx/f1"); },
       [](DuePlay& p) { return p.heard("转向"); }},
  };
  for (const Aimed& c : cases) {
    SCOPED_TRACE(c.what);
    DuePlay p;
    if (c.prepare) c.prepare(p);
    p.scene->armed = true;
    p.ctx().sounds.takeEffectKeys();
    c.click(p);
    for (int f = 0; f < 5; ++f) p.host.frame();
    EXPECT_TRUE(p.sceneOn()) << "the due scene starts, after the click or before it";
    p.playScene();
    EXPECT_TRUE(c.acted(p)) << "the click acted as aimed";
    EXPECT_FALSE(p.scene->armed);
  }
}

// A click aimed at nothing in particular is the scene's, as before, and is
// not given back afterwards.
TEST(DueScene, AClickOnNothingStartsTheSceneAndIsSpent) {
  DuePlay p;
  p.scene->armed = true;
  const std::string before = p.screen()->text("tt")->text();
  p.pressRelease({300, 300});  // the view's wall
  EXPECT_TRUE(p.sceneOn());
  p.playScene();
  EXPECT_EQ(p.ctx().room.cam, 3);
  EXPECT_EQ(p.ctx().play->camera().photoCount(), 0);
}

}  // namespace
}  // namespace qm::test
