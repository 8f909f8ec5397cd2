// The renderer's rasterised art: bounded in bytes across screens, and not
// rasterised anew every frame for a clip whose parts keep moving.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>

#include "assets/Library.h"
#include "render/Renderer.h"

namespace qm {
namespace {

uint32_t pixel(SDL_Surface* s, int x, int y) {
  return static_cast<uint32_t*>(s->pixels)[size_t(y) * size_t(s->pitch / 4) + size_t(x)] & 0xFFFFFF;
}

TEST(ArtCache, ScreensBeyondTheBudgetKeepOnlyWhatIsOnScreenAndComeBackWhole) {
  // Twenty full-stage screens of 2 MB of raster each: about 41 MB in all.
  constexpr int kScreens = 20;
  std::string json = R"({"symbols": {)";
  for (int i = 0; i < kScreens; ++i) {
    char fill[8];
    std::snprintf(fill, sizeof fill, "#%02x%02x40", 10 * i + 5, 250 - 10 * i);
    json += (i ? "," : "") + std::string("\"S") + std::to_string(i) +
            R"(": {"layers": [{"shape": [{"rect": [0, 0, 900, 600], "fill": ")" + fill + R"("}]}]})";
  }
  json += "}}";
  Library lib;
  ASSERT_TRUE(lib.loadText(json, "t.json"));
  Stage stage(&lib);
  SoftwareCanvas canvas("");
  ASSERT_TRUE(canvas.ok());
  auto show = [&](int i) {
    stage.setRoot(stage.instantiate("S" + std::to_string(i)));
    canvas.render(stage);
    const uint32_t want = uint32_t((10 * i + 5) << 16 | (250 - 10 * i) << 8 | 0x40);
    EXPECT_EQ(pixel(canvas.surface(), 450, 300), want) << "screen " << i;
    EXPECT_EQ(pixel(canvas.surface(), 899, 599), want) << "screen " << i;
  };
  for (int i = 0; i < kScreens; ++i) {
    show(i);
    EXPECT_LE(canvas.renderer().stats().artBytes, Renderer::kArtBudget) << "after screen " << i;
  }
  EXPECT_GT(canvas.renderer().stats().artBytes, Renderer::kArtBudget / 2);  // the recent screens stay
  show(0);  // dropped long ago: rasterised again, the same picture
  EXPECT_EQ(canvas.renderer().stats().rasterised, 1);
  show(kScreens - 1);  // still kept
  EXPECT_EQ(canvas.renderer().stats().rasterised, 0);
}

TEST(ArtCache, AClipWhosePartsKeepMovingIsDrawnByItsPartsNotRasterisedEachFrame) {
  Library lib;
  ASSERT_TRUE(lib.loadText(R"({"symbols": {
    "Bar": {"layers": [{"shape": [{"rect": [0, 0, 100, 100], "fill": "#ff0000"}]}]},
    "Pair": {"layers": [{"name": "a", "symbol": "Bar"}, {"name": "b", "symbol": "Bar", "x": 300}]}}})",
                           "t.json"));
  Stage stage(&lib);
  auto pair = stage.instantiate("Pair");
  stage.setRoot(pair);
  SoftwareCanvas canvas("");
  ASSERT_TRUE(canvas.ok());
  canvas.render(stage);
  EXPECT_GE(canvas.renderer().stats().rasterised, 1);  // the still pair is one raster
  DisplayObject* a = pair->child("a");
  int rastersWhileMoving = 0;
  for (int f = 1; f <= 40; ++f) {
    a->x = 5.0 * f;
    canvas.render(stage);
    if (f > 5) rastersWhileMoving += canvas.renderer().stats().rasterised;
    ASSERT_EQ(pixel(canvas.surface(), int(a->x) + 2, 50), 0xFF0000u) << "frame " << f;
    ASSERT_EQ(pixel(canvas.surface(), int(a->x) - 2, 50), 0x000000u) << "frame " << f;
    ASSERT_EQ(pixel(canvas.surface(), 350, 50), 0xFF0000u) << "frame " << f;
  }
  EXPECT_EQ(rastersWhileMoving, 0);
  // Still for a while: one raster of the whole again, then none.
  int rastersWhenStill = 0;
  for (int f = 0; f < 60; ++f) {
    canvas.render(stage);
    rastersWhenStill += canvas.renderer().stats().rasterised;
  }
  EXPECT_EQ(rastersWhenStill, 1);
  EXPECT_EQ(pixel(canvas.surface(), int(a->x) + 2, 50), 0xFF0000u);
}

}  // namespace
}  // namespace qm
