// Drawing only what changed: a frame where nothing moved draws nothing, a
// blinking part redraws only its own box, and over real screens of the game
// the partly redrawn picture equals a whole redraw after every frame.
#include "render/Damage.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <functional>

#include "assets/Library.h"
#include "render/Renderer.h"
#include "tests/e2e/Harness.h"

namespace qm {
namespace {

Library boxes() {
  Library lib;
  EXPECT_TRUE(lib.loadText(R"({"symbols": {
    "Box": {"layers": [{"shape": [{"rect": [0, 0, 28, 25], "fill": "#ffcc00"}]}]},
    "Wall": {"layers": [{"shape": [{"rect": [0, 0, 900, 600], "fill": "#203040"}]}]},
    "Host": {"layers": [{"name": "wall", "symbol": "Wall"}, {"name": "arrow", "symbol": "Box", "x": 600, "y": 500},
                        {"name": "t", "text": {"text": "abc", "w": 120, "h": 24}, "x": 100, "y": 100}]}}})",
                           "t.json"));
  return lib;
}

TEST(Damage, NothingChangedDrawsNothingAndABlinkRedrawsOnlyItsBox) {
  Library lib = boxes();
  Stage stage(&lib);
  auto host = stage.instantiate("Host");
  ASSERT_TRUE(host);
  stage.setRoot(host);
  SoftwareCanvas canvas("");
  ASSERT_TRUE(canvas.ok());
  auto first = canvas.renderChanged(stage);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0], DamageTracker::kStage);
  EXPECT_DOUBLE_EQ(canvas.renderer().stats().composedPixels, 900.0 * 600.0);
  for (int i = 0; i < 3; ++i) {
    stage.advanceFrame();
    EXPECT_TRUE(canvas.renderChanged(stage).empty()) << "frame " << i;
  }
  // The blinking arrow: hidden, then shown again; each time only its box.
  host->child("arrow")->visible = false;
  auto off = canvas.renderChanged(stage);
  ASSERT_EQ(off.size(), 1u);
  EXPECT_EQ(off[0], (PixelRect{600, 500, 628, 525}));
  EXPECT_DOUBLE_EQ(canvas.renderer().stats().composedPixels, 28.0 * 25.0);
  auto px = [&](int x, int y) {
    SDL_Surface* s = canvas.surface();
    return static_cast<uint32_t*>(s->pixels)[size_t(y) * size_t(s->pitch / 4) + size_t(x)] & 0xFFFFFF;
  };
  EXPECT_EQ(px(610, 510), 0x203040u);  // the wall shows where the arrow was
  host->child("arrow")->visible = true;
  EXPECT_EQ(canvas.renderChanged(stage), (std::vector<PixelRect>{{600, 500, 628, 525}}));
  EXPECT_EQ(px(610, 510), 0xFFCC00u);
  // A moved part damages where it was and where it went.
  host->child("arrow")->x = 100;
  auto moved = canvas.renderChanged(stage);
  EXPECT_EQ(moved.size(), 2u);
  EXPECT_EQ(px(610, 510), 0x203040u);
  EXPECT_EQ(px(110, 510), 0xFFCC00u);
  // New text damages its field (and its glyphs' overhang), nothing else.
  host->text("t")->setText("abcd");
  auto typed = canvas.renderChanged(stage);
  ASSERT_EQ(typed.size(), 1u);
  EXPECT_LE(typed[0].area(), 140 * 40);
  EXPECT_TRUE(canvas.renderChanged(stage).empty());
  canvas.invalidate();
  EXPECT_EQ(canvas.renderChanged(stage), (std::vector<PixelRect>{DamageTracker::kStage}));
}

TEST(Damage, ChangedDrawingOrderRedrawsTheWholeStage) {
  Library lib = boxes();
  Stage stage(&lib);
  auto host = stage.instantiate("Host");
  stage.setRoot(host);
  DamageTracker d;
  d.update(stage);
  host->setChildIndex(host->child("wall"), host->numChildren() - 1);  // the wall now covers the rest
  EXPECT_EQ(d.update(stage), (std::vector<PixelRect>{DamageTracker::kStage}));
}

TEST(Damage, MergedRectanglesStayFewAndCoverTheirParts) {
  std::vector<PixelRect> parts;
  for (int i = 0; i < 20; ++i) parts.push_back({i * 40, (i % 3) * 150, i * 40 + 10, (i % 3) * 150 + 10});
  auto merged = mergeRects(parts, DamageTracker::kMaxRects);
  EXPECT_LE(merged.size(), DamageTracker::kMaxRects);
  for (auto& p : parts) {
    bool covered = false;
    for (auto& m : merged) covered |= m.x0 <= p.x0 && m.y0 <= p.y0 && m.x1 >= p.x1 && m.y1 >= p.y1;
    EXPECT_TRUE(covered) << p.x0 << "," << p.y0;
  }
  EXPECT_EQ(mergeRects({{0, 0, 10, 10}, {5, 5, 20, 20}}, 6), (std::vector<PixelRect>{{0, 0, 20, 20}}));
  EXPECT_EQ(mergeRects({{0, 0, 900, 500}}, 6), (std::vector<PixelRect>{DamageTracker::kStage}));
}

// Two canvases watch the same game: one redraws only what changed, the other
// all of it, every frame. They must show the same picture throughout.
struct Twin {
  explicit Twin(GameHost& h) : host(h), partial(h.assetsDir), whole(h.assetsDir) {
    host.stage.setMeasurer(&whole.renderer());
  }
  ~Twin() { host.stage.setMeasurer(nullptr); }
  // Differing pixels (any channel off by more than a rounding step).
  int compare() {
    partial.renderChanged(host.stage);
    whole.render(host.stage);
    SDL_Surface* a = partial.surface();
    SDL_Surface* b = whole.surface();
    int off = 0;
    for (int y = 0; y < a->h; ++y)
      for (int x = 0; x < a->w; ++x) {
        uint32_t p = static_cast<uint32_t*>(a->pixels)[size_t(y) * size_t(a->pitch / 4) + size_t(x)];
        uint32_t q = static_cast<uint32_t*>(b->pixels)[size_t(y) * size_t(b->pitch / 4) + size_t(x)];
        for (int sh : {16, 8, 0}) {
          if (std::abs(int((p >> sh) & 255) - int((q >> sh) & 255)) > 2) {
            ++off;
            break;
          }
        }
      }
    return off;
  }
  void frames(int n, const char* where) {
    for (int i = 0; i < n; ++i) {
      host.frame();
      ASSERT_LE(compare(), 0) << where << ", frame " << i;
    }
  }
  // Frames until `done` holds, comparing after each; false after `limit`.
  bool until(const std::function<bool()>& done, const char* where, int limit = 3000) {
    for (int i = 0; i < limit && !done(); ++i) {
      host.frame();
      EXPECT_LE(compare(), 0) << where << ", frame " << i;
      if (::testing::Test::HasFailure()) return false;
    }
    return done();
  }
  GameHost& host;
  SoftwareCanvas partial, whole;
};

TEST(Damage, PartRedrawsEqualWholeRedrawsOverTheGamesScreens) {
  test::Harness h;
  Twin twin(h.host);
  twin.frames(20, "start screen");
  h.click("/mc/t_chinese");
  twin.frames(20, "title");
  h.click("/mc");
  ASSERT_TRUE(twin.until([&] { return h.notice() && h.notice()->child("ok") && !h.notice()->isPlaying(); }, "notice"));
  h.click("mc/ok");
  // The monologue types for twenty seconds: compared at its start only.
  twin.frames(30, "monologue");
  ASSERT_TRUE(h.until(
      [&] { return h.ctx().game.zt == 0 && h.screen() && h.screen()->child("t_newGame") && !h.screen()->isPlaying(); },
      3000));
  twin.frames(30, "menu");
  h.click("t_newGame");
  twin.frames(10, "name dialog");
  h.click("/mc/ID/ok");
  ASSERT_TRUE(twin.until([&] { return h.screen() && h.screen()->find("s1") && h.screen()->find("s1")->visible; }, "opening"));
  for (int i = 0; i < 6; ++i) {
    h.click("s1");
    twin.frames(12, "opening lines");
  }
}

TEST(Damage, PartRedrawsEqualWholeRedrawsInARoom) {
  test::Harness h;
  h.startPlay();
  Twin twin(h.host);
  twin.frames(45, "room");  // the glints and the map marker
  h.click("fx/f1");  // a turn arrow
  twin.frames(30, "turned view");
}

}  // namespace
}  // namespace qm
