// Cached art drawn scaled and inside a drawing clip, straight into the
// software canvas.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "assets/Library.h"
#include "render/Renderer.h"

namespace qm {
namespace {

uint32_t pixel(SDL_Surface* s, int x, int y) {
  return static_cast<uint32_t*>(s->pixels)[size_t(y) * size_t(s->pitch / 4) + size_t(x)] & 0xFFFFFF;
}

TEST(DrawClip, ScaledArtStaysInsideTheClipOfItsParentsSpace) {
  Library lib;
  ASSERT_TRUE(lib.loadText(R"({"symbols": {
    "Big": {"layers": [{"shape": [{"rect": [0, 0, 100, 100], "fill": "#ff0000"}, {"rect": [50, 0, 50, 100], "fill": "#00ff00"}]}]},
    "Host": {"layers": [{"name": "v", "symbol": "Big", "x": 100, "y": 100}]}}})", "t.json"));
  Stage stage(&lib);
  auto host = stage.instantiate("Host");
  stage.setRoot(host);
  SoftwareCanvas canvas("");
  ASSERT_TRUE(canvas.ok());
  DisplayObject* v = host->child("v");
  v->scaleX = v->scaleY = 3;  // 300 x 300 from (100, 100)
  v->drawClip = Rect{100, 100, 200, 150};
  canvas.render(stage);
  SDL_Surface* s = canvas.surface();
  EXPECT_EQ(pixel(s, 110, 110), 0xFF0000u);  // the red half, scaled
  EXPECT_EQ(pixel(s, 260, 240), 0x00FF00u);  // the green half starts at 100 + 50 * 3
  EXPECT_EQ(pixel(s, 240, 240), 0xFF0000u);
  EXPECT_EQ(pixel(s, 310, 120), 0x000000u);  // right of the clip
  EXPECT_EQ(pixel(s, 150, 260), 0x000000u);  // below it
  EXPECT_EQ(pixel(s, 95, 150), 0x000000u);   // left of the art
  // Without the clip the scaled art reaches its full size.
  v->drawClip = Rect{};
  canvas.render(stage);
  EXPECT_EQ(pixel(s, 390, 390), 0x00FF00u);
}

}  // namespace
}  // namespace qm
