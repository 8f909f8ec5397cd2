// The JPEG codec the photos use: quality-80 pictures come back close to
// what was drawn, at full size or an eighth; bytes that are not a picture
// decode to nothing.
#include "runtime/Jpeg.h"

#include <gtest/gtest.h>

#include "tests/camera/HostileJpeg.h"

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

// Only the kind of picture the game writes is decoded: anything else is
// refused from its markers alone, before TurboJPEG spends time on it.
TEST(Jpeg, OnlyBaselinePicturesWithinTheGamesBoundsAreDecoded) {
  const std::vector<uint8_t> own = encodeJpeg(bands(600, 400), 80);
  ASSERT_TRUE(isGameJpeg(own));
  // A baseline picture given many scans, made from the game's own.
  std::vector<uint8_t> manyBaseline = test::withRepeatedLastScan(own, kMaxJpegScans);
  // One that is too large in bytes: comment segments before the picture.
  std::vector<uint8_t> padded(own.begin(), own.begin() + 2);
  while (padded.size() <= kMaxJpegBytes) {
    const uint8_t com[] = {0xFF, 0xFE, 0xFF, 0xFF};
    padded.insert(padded.end(), com, com + 4);
    padded.insert(padded.end(), 0xFFFF - 2, uint8_t(' '));
  }
  padded.insert(padded.end(), own.begin() + 2, own.end());
  // Arithmetic coding: the baseline frame marker turned into SOF9.
  std::vector<uint8_t> arithmetic = own;
  for (size_t i = 2; i + 1 < arithmetic.size(); ++i)
    if (arithmetic[i] == 0xFF && arithmetic[i + 1] == 0xC0) {
      arithmetic[i + 1] = 0xC9;
      break;
    }
  std::vector<uint8_t> noEnd = own;
  noEnd.resize(noEnd.size() - 2);
  const std::vector<uint8_t> progressive = test::progressiveJpeg(bands(600, 400));
  ASSERT_FALSE(progressive.empty());
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"progressive", progressive},
      {"progressive with 500 scans", test::withRepeatedLastScan(progressive, 500)},
      {"baseline with more scans than colours", manyBaseline},
      {"wider than the game's photos", encodeJpeg(bands(kMaxJpegWidth + 8, 64), 80)},
      {"taller than the game's photos", encodeJpeg(bands(64, kMaxJpegHeight + 8), 80)},
      {"larger in bytes than the game's photos", padded},
      {"arithmetic coding", arithmetic},
      {"without its end", noEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.bytes.empty());
    EXPECT_FALSE(isGameJpeg(c.bytes));
    EXPECT_FALSE(decodeJpeg(c.bytes, 8));
  }
  // The bounds themselves still pass.
  for (const Bitmap& b : {bands(kMaxJpegWidth, kMaxJpegHeight), bands(1, 1)}) {
    const std::vector<uint8_t> j = encodeJpeg(b, 80);
    EXPECT_TRUE(isGameJpeg(j)) << b.w << "x" << b.h;
    EXPECT_TRUE(decodeJpeg(j, 8)) << b.w << "x" << b.h;
  }
}

}  // namespace
}  // namespace qm
