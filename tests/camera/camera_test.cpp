// The camera and the album in a play, by clicks: a photo is a JPEG of the
// view, the album pages, deletes after its question and shows a photo large.
#include "camera/Album.h"
#include "camera/Camera.h"
#include "juqing/Party.h"
#include "juqing/common/TipsBox.h"
#include "runtime/Jpeg.h"
#include "world/Map.h"
#include "tests/e2e/SaveHarness.h"

#include <SDL2/SDL.h>

namespace qm::test {
namespace {

struct CameraPlay : SaveHarness {
  CameraPlay() { startPlay(); }
  void takePhoto() {
    const size_t n = ctx().album.p.size();
    click("b_takePic");
    host.frame();
    ASSERT_TRUE(until([&] { return ctx().takePic.zt == 0 && ctx().main.zt == 1; }, 30));
    ASSERT_EQ(ctx().album.p.size(), n + 1);
  }
  Album* album() { return ctx().play->camera().album(); }
};

// The mean colour of an 8 x 8 block at (x, y) of a bitmap.
std::array<double, 3> blockMean(const Bitmap& b, int x, int y) {
  std::array<double, 3> m{};
  for (int dy = 0; dy < 8; ++dy)
    for (int dx = 0; dx < 8; ++dx) {
      const uint32_t p = b.rgb(x + dx, y + dy);
      m[0] += (p >> 16 & 255) / 64.0, m[1] += (p >> 8 & 255) / 64.0, m[2] += (p & 255) / 64.0;
    }
  return m;
}

TEST(Camera, APhotoIsAJpegOfTheViewWithShutterSoundAndTheCaptureClip) {
  CameraPlay p;
  p.click("b_takePic");
  EXPECT_EQ(p.ctx().main.zt, 1);  // the capture begins on the next frame
  p.host.frame();
  ASSERT_TRUE(p.screen()->child("TakePic"));
  EXPECT_EQ(p.screen()->find("TakePic/t")->asText()->text(), "拍照中...");
  EXPECT_EQ(p.ctx().main.zt, 0);
  p.shot("take_pic");
  ASSERT_TRUE(p.until([&] { return p.ctx().takePic.zt == 0; }, 30));
  EXPECT_FALSE(p.screen()->child("TakePic"));
  EXPECT_EQ(p.ctx().main.zt, 1);
  ASSERT_EQ(p.ctx().album.p.size(), 1u);
  const auto& jpeg = p.ctx().album.p[0];
  ASSERT_GT(jpeg.size(), 4u);
  EXPECT_EQ(jpeg[0], 0xFF);
  EXPECT_EQ(jpeg[1], 0xD8);  // a JPEG start marker
  std::optional<Bitmap> photo = decodeJpeg(jpeg);
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->w, 600);
  EXPECT_EQ(photo->h, 400);
  // The rendered stage holds the view at (0, 50): the photo must match it there.
  SoftwareCanvas canvas(p.host.assetsDir);
  canvas.render(p.host.stage);
  SDL_Surface* s = canvas.surface();
  Bitmap stage(600, 400);
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 600; ++x) {
      const uint32_t px = static_cast<const uint32_t*>(s->pixels)[size_t(y + 50) * size_t(s->pitch / 4) + size_t(x)];
      uint8_t* o = &stage.rgba[(size_t(y) * 600 + size_t(x)) * 4];
      o[0] = uint8_t(px >> 16), o[1] = uint8_t(px >> 8), o[2] = uint8_t(px), o[3] = 255;
    }
  int compared = 0;
  for (int y = 20; y < 380; y += 60)
    for (int x = 20; x < 580; x += 70) {
      auto a = blockMean(*photo, x, y), b = blockMean(stage, x, y);
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(a[size_t(c)], b[size_t(c)], 12) << "block at " << x << "," << y;
      ++compared;
    }
  EXPECT_GT(compared, 40);
  bool photoSound = false;
  for (auto& r : p.host.recorder->requests) photoSound |= r.asset == "S_photo";
  EXPECT_TRUE(photoSound);
}

TEST(Camera, TheAlbumPagesDeletesAfterItsQuestionAndShowsAPhotoLarge) {
  CameraPlay p;
  p.takePhoto();
  auto& photos = p.ctx().album.p;
  // Eight copies of one photo, each marked by a byte after its end.
  ASSERT_EQ(photos.size(), 1u);
  photos.resize(8, photos[0]);
  for (size_t i = 0; i < photos.size(); ++i) photos[i].push_back(uint8_t(i));  // trailing byte marks each
  p.click("b_showPic");
  Album* a = p.album();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->page(), 1);  // a photo was taken: the newest photo's page
  Clip* al = a->clip();
  EXPECT_TRUE(al->find("mc/f0/pic"));
  EXPECT_TRUE(al->find("mc/f1/pic"));
  EXPECT_FALSE(al->find("mc/f2/pic"));
  EXPECT_EQ(al->find("mc/x2")->alpha, 0);
  p.shot("album_page2");
  p.click("Album/up");
  EXPECT_EQ(a->page(), 0);
  EXPECT_FALSE(al->child("up")->visible);
  p.shot("album");
  // delete the second photo: asked first, "no" keeps it
  p.click("Album/mc/x1");
  EXPECT_TRUE(al->child("ask")->visible);
  p.click("Album/ask/no");
  EXPECT_EQ(photos.size(), 8u);
  p.click("Album/mc/x1");
  p.click("Album/ask/yes");
  ASSERT_EQ(photos.size(), 7u);
  for (size_t i = 0; i < photos.size(); ++i) EXPECT_EQ(photos[i].back(), i < 1 ? i : i + 1);
  // the later photos moved up across the page boundary
  p.click("Album/down");
  EXPECT_FALSE(al->find("mc/f1/pic"));
  p.click("Album/down");
  p.click("Album/down");
  EXPECT_EQ(a->page(), 3);
  EXPECT_FALSE(al->child("down")->visible);
  while (a->page() > 0) p.click("Album/up");
  // full size and back
  p.click("Album/mc/f0");
  EXPECT_EQ(p.ctx().album.zt, 2);
  EXPECT_EQ(p.ctx().main.zt, 6);
  EXPECT_TRUE(al->child("black")->visible);
  ASSERT_TRUE(al->child("full"));
  p.shot("album_full");
  p.click("Album/black");
  EXPECT_EQ(p.ctx().album.zt, 1);
  EXPECT_EQ(p.ctx().main.zt, 0.9);
  p.host.frame();
  EXPECT_EQ(p.ctx().main.zt, 1);
  EXPECT_FALSE(al->child("full"));
  p.click("Album/back");
  EXPECT_FALSE(p.album());
  p.click("b_showPic");
  EXPECT_EQ(p.album()->page(), 0);  // the page last viewed
  // the album goes by itself when the play state changes
  p.ctx().main.zt = 2;
  p.host.frame();
  EXPECT_FALSE(p.album());
}

TEST(Camera, AFullAlbumRefusesTheTwentyFifthPhoto) {
  CameraPlay p;
  p.takePhoto();
  auto& photos = p.ctx().album.p;
  photos.resize(23, std::vector<uint8_t>(photos[0]));
  p.takePhoto();
  EXPECT_EQ(photos.size(), 24u);
  p.click("b_takePic");
  p.host.frames(3);
  EXPECT_EQ(photos.size(), 24u);
  EXPECT_EQ(p.screen()->text("tt")->text(), "相机内存已满");
}

TEST(Camera, TheTutorialsCameraAndAlbumLessonsComplete) {
  CameraPlay p;
  p.ctx().sl.s0().set("showTipsBox", true);
  auto& boxes = p.ctx().play->party().fields().mc_arr;
  boxes.push_back(std::make_shared<TipsBox>(p.ctx(), 14));
  TipsBox& box = *boxes.back();
  p.host.frame();
  p.takePhoto();
  EXPECT_EQ(box.zt, 15);
  EXPECT_EQ(p.ctx().album.p.size(), 1u);
  p.click("b_showPic");
  EXPECT_EQ(box.zt, 0);  // done
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

TEST(Camera, ClosingTheBigMapWithTheBackButtonOverTheCameraTakesNoPhoto) {
  CameraPlay p;
  p.ctx().play->map().f_map();
  ASSERT_EQ(p.ctx().main.zt, 7);
  DisplayObject* back = p.screen()->find("map/back");
  DisplayObject* cam = p.screen()->child("b_takePic");
  ASSERT_TRUE(back && cam);
  const Rect b = back->getBounds();
  ASSERT_TRUE(cam->hitTestPoint(b.x + b.w / 2, b.y + b.h / 2, true));  // the case this is about
  p.click("map/back");
  EXPECT_EQ(p.ctx().main.zt, 1);
  p.host.frames(3);
  EXPECT_TRUE(p.ctx().album.p.empty());
  EXPECT_EQ(p.ctx().takePic.zt, 0);
}

}  // namespace
}  // namespace qm::test
