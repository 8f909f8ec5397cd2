// The photo wall tells which photos lead to a play with no story: the wall
// marks them, choosing one says what follows, and that play's objective reads
// as free exploration and names the way out. The other photos are unchanged.
#include <gtest/gtest.h>

#include "juqing/common/Aim.h"
#include "juqing/StoryFields.h"
#include "shell/History.h"
#include "tests/e2e/Render.h"
#include "tests/e2e/StoryPlay.h"

namespace qm::test {
namespace {

// The texts a clip and its parts show.
void textsOf(const DisplayObject* o, std::string& out) {
  if (const auto* t = dynamic_cast<const TextField*>(o)) out += t->text() + "|";
  if (const Clip* c = o->asClip())
    for (const auto& ch : c->children()) textsOf(ch.get(), out);
}

struct PhotoCase {
  int photo;
  bool free;
};
class PhotoWall : public ::testing::TestWithParam<PhotoCase> {};

TEST_P(PhotoWall, AFreeExplorationPhotoIsMarkedAndSaysSoBeforeAndDuringThePlay) {
  const PhotoCase& k = GetParam();
  StoryHarness h;
  h.startNewGame();
  Ctx& c = h.ctx();
  c.sl.s0().set("跳过片头", true);  // a returning player: straight to the photo
  Render canvas(h.host);
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  c.room.room = 2;
  c.room.floor = -2;
  c.room.cam = 2;
  c.play->room().turn();
  for (auto* scene : {c.play->plots()[9].get()}) scene->done.assign(scene->done.size(), 1);  // no tutorial
  h.host.frame();
  canvas.draw();
  canvas.keep("photo wall");

  // the wall: a slip under the photo says it
  DisplayObject* photo = c.play->room().cameraLayer()->find("p" + std::to_string(k.photo));
  ASSERT_TRUE(photo);
  std::string words;
  textsOf(photo, words);
  EXPECT_EQ(words.find("自由探索") != std::string::npos && words.find("暂无剧情") != std::string::npos, k.free)
      << words;
  if (k.free) {
    // drawn: the slip's pale paper below the photo
    const Rect b = photo->getBounds();
    EXPECT_GT(canvas.count(int(b.x), int(b.y + b.h - 20), int(b.w), 16, 0xe8dcb8, 30), 100);
  }

  const size_t before = c.play->history().entries().size();
  clickPhoto(h, k.photo);
  ASSERT_EQ(c.plot.now_plot, 0);
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  std::string told;
  const auto& entries = c.play->history().entries();
  for (size_t i = before; i < entries.size(); ++i) told += entries[i].text + "\n";
  EXPECT_EQ(told.find("暂无剧情") != std::string::npos, k.free) << told;
  const int aim = story(c).aim.aim;
  ASSERT_GE(aim, 0);
  const AimRow& row = Aim::tt()[size_t(aim)];
  EXPECT_EQ(row.title == "自由探索", k.free) << row.title;
  if (k.free) {
    EXPECT_TRUE(c.plot.now_ranks.empty()) << "the play stays as it is: no party";
    EXPECT_NE(row.description.find("退出游戏"), std::string::npos) << "the way out is named";
    h.host.frames(40);  // the new objective's badge and line
    canvas.draw();
    canvas.keep("free exploration " + std::to_string(k.photo));
  }
}

INSTANTIATE_TEST_SUITE_P(Photos, PhotoWall,
                         ::testing::Values(PhotoCase{1, true}, PhotoCase{2, true}, PhotoCase{6, true},
                                           PhotoCase{3, false}, PhotoCase{4, false}, PhotoCase{5, false}),
                         [](const auto& info) { return "photo" + std::to_string(info.param.photo); });

}  // namespace
}  // namespace qm::test
