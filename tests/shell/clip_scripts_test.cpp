// Frame actions of the story and puzzle clips.
#include <gtest/gtest.h>

#include "assets/Library.h"
#include "shell/ClipScripts.h"
#include "shell/Ctx.h"

namespace qm {
namespace {

// Dot is a 10 by 10 square at the origin, so the click test's point (5, 5) lies on it. RedTunnel
// and PoisonHaze have more frames than the tests let them reach (170 against 165, 40 against 31),
// so a clip whose script did not run would play on and be noticed.
const char* kLib = R"({"symbols": {
  "Dot": {"layers": [{"shape": [{"rect": [0, 0, 10, 10], "fill": "#ffffff"}]}]},
  "Fish": {"layers": [{"shape": [{"rect": [0, 0, 10, 10], "fill": "#ffffff"}]}]},
  "RedTunnel": {"frames": 170, "layers": []},
  "PoisonHaze": {"frames": 40, "layers": []},
  "RedEye": {"frames": 3, "layers": [{"name": "mc", "symbol": "Dot"}]},
  "Coffin": {"frames": 3, "layers": [{"name": "body", "symbol": "Dot"}, {"name": "mc", "symbol": "Dot"}]},
  "SinHints": {"frames": 2, "layers": [{"name": "t0", "symbol": "Dot"}]},
  "Hexagram": {"frames": 2, "layers": [{"name": "fire", "symbol": "Dot"}]},
  "ItemBadge": {"layers": [{"name": "mc", "symbol": "Dot"}]},
  "Panel": {"frames": 2, "layers": [{"name": "black", "symbol": "Dot", "alpha": 0}]},
  "Screen": {"layers": [{"name": "jq", "symbol": "Panel"}]}
}})";

class ClipScriptsTest : public ::testing::Test {
 protected:
  // The library is loaded before anything is instantiated from it, and a failed load ends the
  // set-up, so no test body runs on an empty stage. The scripts are registered last, when
  // ctx.main.MC already points at the screen.
  void SetUp() override {
    ASSERT_TRUE(lib.loadText(kLib, "test.json")) << lib.errors().front();
    screen = stage.instantiate("Screen");
    stage.setRoot(screen);
    ctx.main.MC = screen.get();
    registerClipScripts(ctx);
  }
  // Sets x before the clip joins the screen and runs the frame scripts at once, so frame 1's
  // actions have seen the start position and taken effect when the caller gets the clip.
  std::shared_ptr<Clip> add(const char* symbol, double x = 0) {
    auto c = stage.instantiate(symbol);
    c->x = x;
    screen->addChild(c);
    stage.runFrameScripts();
    return c;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) stage.advanceFrame();
  }
  // The order matters: stage is built on lib, and ctx is built from the members between, so they
  // must be declared first.
  Library lib;
  Stage stage{&lib};
  Random rng;
  DateClock clock;
  StoreDb db{":memory:"};
  RecordingSoundBackend sound;
  Ctx ctx{stage, rng, clock, db, sound, Platform{}};
  std::shared_ptr<Clip> screen;
};

TEST_F(ClipScriptsTest, FishTurnsOnceAtEachEndOfItsBandAndStaysInIt) {
  for (double start : {100.0, 10.0, 200.0}) {  // inside, and far outside on either side
    SCOPED_TRACE(start);
    auto fish = add("Fish", start);
    int turns = 0;
    double sx = fish->scaleX;
    double lo = 1e9, hi = -1e9;
    for (int i = 0; i < 600; ++i) {
      stage.advanceFrame();
      // A flip of scaleX counts as a turn. A fish that flipped on every frame at an end would soon
      // exceed the limit of eight.
      if (fish->scaleX != sx) ++turns, sx = fish->scaleX;
      // The first 251 frames are left out, as the starts at 10 and 200 lie outside the band and
      // the fish needs time to swim in.
      if (i > 250) lo = std::min(lo, fish->x), hi = std::max(hi, fish->x);
    }
    // Once it has reached the band it swims between 39 and 141, turning once per end.
    EXPECT_GE(lo, 39);
    EXPECT_LE(hi, 141);
    EXPECT_GE(turns, 4);
    EXPECT_LE(turns, 8);
    fish->removeFromParent();
  }
}

TEST_F(ClipScriptsTest, RedTunnelCrawlsThreeTimesAndStopsWithTheStoryPanelBlack) {
  auto tunnel = add("RedTunnel");
  // Discards the sounds recorded so far, so the list checked below covers just the 200 frames.
  ctx.sounds.takeEffectKeys();
  frames(200);
  EXPECT_EQ(tunnel->currentFrame(), 165);
  EXPECT_FALSE(tunnel->isPlaying());
  EXPECT_EQ(ctx.sounds.takeEffectKeys(), (std::vector<std::string>{"爬行", "爬行", "爬行"}));
  // The library gives black an alpha of 0, so a 1 here was set while the tunnel played.
  EXPECT_DOUBLE_EQ(screen->clip("jq")->child("black")->alpha, 1);
}

TEST_F(ClipScriptsTest, PoisonHazeWaitsOnFrame1AndLoops2To31OncePlayed) {
  auto haze = add("PoisonHaze");
  frames(10);
  EXPECT_EQ(haze->currentFrame(), 1);
  EXPECT_FALSE(haze->mouseEnabled);
  haze->play();
  int maxFrame = 0, minAfter = 99;
  for (int i = 0; i < 120; ++i) {
    stage.advanceFrame();
    maxFrame = std::max(maxFrame, haze->currentFrame());
    // Frames 2 to 31 make a loop of 30, so after 40 frames the haze has gone round once; a jump
    // back to frame 1 instead of 2 would show up as a minimum of 1.
    if (i > 40) minAfter = std::min(minAfter, haze->currentFrame());
  }
  EXPECT_LE(maxFrame, 31);
  EXPECT_GE(minAfter, 2);
}

TEST_F(ClipScriptsTest, DecorationsLetClicksThrough) {
  struct Case {
    const char* symbol;
    bool stops, children;
  };
  for (const Case& c : {Case{"RedEye", true, false}, Case{"Coffin", true, true}, Case{"SinHints", false, false},
                        Case{"Hexagram", false, true}}) {
    SCOPED_TRACE(c.symbol);
    auto clip = add(c.symbol);
    // Exactly one frame: the two-frame clips that play on are then on frame 2, while a second step
    // would bring them back to 1 and make them look stopped.
    frames(1);
    EXPECT_FALSE(clip->mouseEnabled);
    EXPECT_EQ(clip->mouseChildren, c.children);
    EXPECT_EQ(clip->currentFrame() == 1, c.stops);
    // A click on it reaches what lies beneath.
    EXPECT_NE(stage.hitTarget(5, 5), clip.get());
    clip->removeFromParent();
  }
  // The badge is the reverse case: it takes the click itself, and its inner mc does not.
  auto badge = add("ItemBadge");
  EXPECT_TRUE(badge->mouseEnabled);
  EXPECT_FALSE(badge->mouseChildren);
}

}  // namespace
}  // namespace qm
