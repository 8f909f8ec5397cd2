// What the player sees of a close-up: the panel drawn over the view, a key
// lit while pressed, the display showing the entry.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "render/Renderer.h"
#include "tests/miti/MitiPlay.h"

namespace qm::test {
namespace {

struct Rgb {
  int r, g, b;
};
Rgb pixel(SDL_Surface* s, Point p) {
  const uint32_t v = static_cast<uint32_t*>(s->pixels)[size_t(p.y) * size_t(s->pitch / 4) + size_t(p.x)];
  return {int(v >> 16 & 0xFF), int(v >> 8 & 0xFF), int(v & 0xFF)};
}

TEST(CloseUpRender, ThePanelCoversTheViewAndAPressedKeyLightsUp) {
  MitiPlay p;
  SoftwareCanvas canvas(p.host.assetsDir);
  ASSERT_TRUE(canvas.ok());
  p.host.stage.setMeasurer(&canvas.renderer());
  p.standAt(34, 2);
  Clip* key = p.layerClip("m23/b5");
  const Rect b = key->getBounds();
  const Point face{b.x + 8, b.y + 9};  // on the key's cap, clear of its digit
  canvas.render(p.host.stage);
  const Rgb before = pixel(canvas.surface(), face);  // the wall behind the hidden panel

  p.clickLayer("s_m23");
  canvas.render(p.host.stage);
  const Rgb up = pixel(canvas.surface(), face);
  EXPECT_GT(up.r, 150);  // a pale key, where the wall was dark red
  EXPECT_LT(std::abs(up.r - up.b), 70);
  EXPECT_FALSE(up.r == before.r && up.g == before.g && up.b == before.b);

  p.clickKey(23, "b5");  // a key of the current attempt stays lit
  canvas.render(p.host.stage);
  const Rgb lit = pixel(canvas.surface(), {face.x, face.y + 2});
  EXPECT_GT(lit.r - lit.b, 90);  // amber
  p.host.stage.setMeasurer(nullptr);
}

TEST(CloseUpRender, TheDisplayShowsOneStarPerDigit) {
  MitiPlay p;
  SoftwareCanvas canvas(p.host.assetsDir);
  ASSERT_TRUE(canvas.ok());
  p.host.stage.setMeasurer(&canvas.renderer());
  p.standAt(53, 2);
  p.clickLayer("s_m17");
  TextField* show = p.layerClip("m17")->text("show");
  const Rect box = show->getBounds();
  auto greenPixels = [&] {
    canvas.render(p.host.stage);
    int n = 0;
    for (int y = int(box.y); y < int(box.y + box.h); ++y)
      for (int x = int(box.x); x < int(box.x + box.w); ++x) {
        Rgb c = pixel(canvas.surface(), {double(x), double(y)});
        n += c.g > 160 && c.r < 180;
      }
    return n;
  };
  EXPECT_EQ(greenPixels(), 0);
  p.clickKey(17, "b1");
  const int one = greenPixels();
  EXPECT_GT(one, 5);
  p.clickKey(17, "b2");
  EXPECT_GT(greenPixels(), one + 5);
  p.host.stage.setMeasurer(nullptr);
}

}  // namespace
}  // namespace qm::test
