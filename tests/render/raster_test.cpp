#include <gtest/gtest.h>

#include "render/Raster.h"

namespace qm {
namespace {

std::vector<Vertex> rect(float x, float y, float w, float h, Color c) {
  return {{x, y, c}, {x + w, y, c}, {x + w, y + h, c}, {x, y, c}, {x + w, y + h, c}, {x, y + h, c}};
}

TEST(Raster, FillsExactlyThePixelCentresInsideWithoutSeams) {
  RasterBuffer b(10, 10);
  b.fill(rect(2, 3, 4, 5, Color{255, 0, 0, 255}), Matrix{}, 0, 0);
  int count = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      bool inside = x >= 2 && x < 6 && y >= 3 && y < 8;
      uint32_t p = b.pixels()[size_t(y * 10 + x)];
      EXPECT_EQ(p, inside ? 0xffff0000u : 0u) << x << "," << y;
      count += inside;
    }
  EXPECT_EQ(count, 20);  // the shared diagonal is filled once, not twice or never
}

TEST(Raster, BlendsSourceOverIntoPremultipliedPixels) {
  struct Case {
    Color under, over;
    uint32_t expected;
  } cases[] = {
      {{0, 0, 0, 255}, {255, 255, 255, 128}, 0xff808080u},  // half white over black
      {{0, 0, 0, 0}, {255, 255, 255, 128}, 0x80808080u},    // over nothing: premultiplied
      {{10, 20, 30, 255}, {200, 100, 50, 255}, 0xffc86432u},  // opaque replaces
      {{10, 20, 30, 255}, {200, 100, 50, 0}, 0xff0a141eu},    // transparent leaves it
  };
  for (auto& c : cases) {
    RasterBuffer b(2, 2);
    b.fill(rect(0, 0, 2, 2, c.under), Matrix{}, 0, 0);
    b.fill(rect(0, 0, 2, 2, c.over), Matrix{}, 0, 0);
    EXPECT_EQ(b.pixels()[0], c.expected);
  }
}

TEST(Raster, BlendRowMatchesThePixelRuleAndScalesBySourceAlpha) {
  std::vector<uint32_t> dst(9, 0xff000000u), src(9, 0x80808080u);  // half white, premultiplied
  src[4] = 0;                                                      // nothing to add here
  blendRow(dst.data(), src.data(), 9, 256);
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(dst[i], i == 4 ? 0xff000000u : 0xff808080u) << i;
  std::vector<uint32_t> d2(5, 0xff000000u), s2(5, 0xffffffffu);
  blendRow(d2.data(), s2.data(), 5, 128);  // an opaque white at half the clip's alpha
  for (auto p : d2) EXPECT_NEAR(double(p & 255), 128, 1);
}

}  // namespace
}  // namespace qm
