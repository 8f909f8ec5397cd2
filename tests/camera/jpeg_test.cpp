// The JPEG codec the photos use: quality-80 pictures come back close to
// what was drawn, at full size or an eighth; bytes that are not a picture
// decode to nothing.
#include "runtime/Jpeg.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

Bitmap bands(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &b.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
      p[0] = x < w / 2 ? 200 : 30, p[1] = y < h / 2 ? 160 : 60, p[2] = 90, p[3] = 255;
    }
  return b;
}

TEST(Jpeg, AQualityEightyPictureComesBackCloseAtFullSizeAndAnEighth) {
  const Bitmap b = bands(600, 400);
  const std::vector<uint8_t> bytes = encodeJpeg(b, 80);
  ASSERT_GT(bytes.size(), 100u);
  for (int denom : {1, 8}) {
    SCOPED_TRACE(denom);
    std::optional<Bitmap> d = decodeJpeg(bytes, denom);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->w, 600 / denom);
    EXPECT_EQ(d->h, 400 / denom);
    // the middle of each band (away from the edges JPEG blurs)
    for (auto [x, y] : {std::pair{150, 100}, {450, 100}, {150, 300}, {450, 300}}) {
      const uint32_t want = b.rgb(x, y), got = d->rgb(x / denom, y / denom);
      for (int s : {16, 8, 0}) EXPECT_NEAR(int(got >> s & 255), int(want >> s & 255), 6) << x << "," << y;
    }
  }
}

TEST(Jpeg, BytesThatAreNotAPictureDecodeToNothing) {
  const std::vector<std::vector<uint8_t>> bad = {{}, {0xff, 0xd8}, {'h', 'e', 'l', 'l', 'o', '!'}, {0xff, 0xd8, 0xff, 0xd9}};
  for (const auto& b : bad) EXPECT_FALSE(decodeJpeg(b));
  std::vector<uint8_t> cut = encodeJpeg(bands(64, 64), 80);
  cut.resize(cut.size() / 3);  // a picture cut short
  EXPECT_FALSE(decodeJpeg(cut));
  EXPECT_FALSE(decodeJpeg(encodeJpeg(bands(64, 64), 80), 3));  // not a scale TurboJPEG decodes
  EXPECT_TRUE(encodeJpeg(Bitmap{}, 80).empty());
}

}  // namespace
}  // namespace qm
