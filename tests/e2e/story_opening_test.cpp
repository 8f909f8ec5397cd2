// A new game: the opening, the photo wall and the route openings.
#include "juqing/_0_Begin.h"
#include "tests/juqing/StoryHarness.h"
#include "world/Door.h"
#include "world/Room.h"

namespace qm::test {
namespace {

bool openingRegistered(StoryHarness& h) { return dynamic_cast<_0_Begin*>(h.ctx().play->plots()[0].get()); }

// Advances the running scene until it ends or `stop` holds; answers choices with `answer`.
bool playThrough(StoryHarness& h, int answer = 1, std::function<bool()> stop = {}, int limit = 3000) {
  Ctx& c = h.ctx();
  for (int i = 0; i < limit; ++i) {
    if (c.plot.now_plot == -1) return true;
    if (stop && stop()) return true;
    if (c.plot.showSelect) {
      TextField* s = h.screen()->text("s" + std::to_string(answer));
      Point p = s->localToGlobal({5, 5});
      h.tap(p.x, p.y);
    } else if (c.plot.zt == 1) {
      h.tap();
    } else {
      h.host.frame();
    }
  }
  const Plot* p = c.plot.now_plot >= 0 ? c.play->plots()[size_t(c.plot.now_plot)].get() : nullptr;
  ADD_FAILURE() << "stuck: scene " << c.plot.now_plot << " module " << (p ? p->now_module : -1) << " line "
                << (p && p->lineAt(p->num) ? p->lineAt(p->num)->dump() : "-") << " player state " << c.plot.zt
                << " play state " << c.main.zt;
  return false;
}

// Clicks photo k of the wall in room 2, view 2.
void clickPhoto(StoryHarness& h, int k) {
  Clip* layer = h.ctx().play->room().cameraLayer();
  DisplayObject* p = layer->find("p" + std::to_string(k));
  ASSERT_TRUE(p);
  Rect b = p->getBounds();
  h.tap(b.x + b.w / 2, b.y + b.h / 2);
}

TEST(StoryOpening, ANewGameOpensWithTheStoryTypedLetterByLetter) {
  StoryHarness h;
  h.startNewGame();
  if (!openingRegistered(h)) GTEST_SKIP() << "scene 0 is not in the registry yet";
  Ctx& c = h.ctx();
  EXPECT_EQ(c.plot.now_plot, 0);
  EXPECT_EQ(h.panel()->currentFrame(), 2);
  EXPECT_EQ(c.main.zt, 0);
  EXPECT_EQ(c.play->plots()[0]->now_module, 7);
  ASSERT_TRUE(h.until([&] { return c.plot.zt == 1 && h.panel()->clip("hk")->currentFrame() == 12; }));
  h.tap();
  EXPECT_EQ(c.plot.zt, 0);
  EXPECT_NE(h.td(), "???：……好冷。");
  h.tap();  // during typing: nothing
  EXPECT_EQ(c.play->plots()[0]->num, 0);
  ASSERT_TRUE(h.ready());
  EXPECT_EQ(h.td(), "???：……好冷。");
  h.tap();
  EXPECT_EQ(c.play->plots()[0]->num, 1);
  ASSERT_TRUE(playThrough(h));
  EXPECT_EQ(c.room.room, 1);
  EXPECT_EQ(c.room.cam, 1);
  EXPECT_EQ(story(c).aim.aim, 0);
}

struct RouteCase {
  int photo;
  int room, cam;       // where the opening leaves the player
  std::vector<int> party;
};

class StoryRoute : public ::testing::TestWithParam<RouteCase> {};

TEST_P(StoryRoute, ThePhotoChosenOnTheWallDecidesTheRouteAndItsOpening) {
  const RouteCase& k = GetParam();
  StoryHarness h;
  h.startNewGame();
  if (!openingRegistered(h)) GTEST_SKIP() << "scene 0 is not in the registry yet";
  Ctx& c = h.ctx();
  c.sl.s0().set("跳过片头", true);  // a returning player: no advice, straight to the photo
  ASSERT_TRUE(playThrough(h));    // the opening (module 7)
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  // to the photo wall
  c.room.room = 2;
  c.room.floor = -2;
  c.room.cam = 2;
  c.play->room().turn();
  for (auto* scene : {c.play->plots()[9].get()}) scene->done.assign(scene->done.size(), 1);  // no tutorial
  clickPhoto(h, k.photo);
  ASSERT_EQ(c.plot.now_plot, 0);
  EXPECT_EQ(c.line.line_index, k.photo);
  ASSERT_TRUE(playThrough(h));
  EXPECT_EQ(c.room.room, k.room);
  EXPECT_EQ(c.room.cam, k.cam);
  EXPECT_EQ(c.plot.now_ranks, k.party);
  Clip* bar = h.screen()->clip("ranks_mc");
  EXPECT_EQ(bar->clip("mc0")->currentFrame(), k.party.empty() ? 1 : k.party[0] + 1);
  EXPECT_EQ(c.sl.s0().get("跳过片头"), Value(true));
}

INSTANTIATE_TEST_SUITE_P(Photos, StoryRoute,
                         ::testing::Values(RouteCase{3, 34, 1, {3}}, RouteCase{4, 43, 1, {4}}, RouteCase{5, 52, 1, {5}},
                                           RouteCase{1, 2, 2, {}}, RouteCase{2, 2, 2, {}}, RouteCase{6, 2, 2, {}}));

TEST(StoryOpening, ASecondNewGameAsksWhetherToSkipAndSkippingLeadsToThePhotoWall) {
  StoryHarness h;
  h.startNewGame();
  if (!openingRegistered(h)) GTEST_SKIP() << "scene 0 is not in the registry yet";
  Ctx& c = h.ctx();
  c.sl.s0().set("跳过片头", true);
  // a new play with the switch set
  c.play->plots()[0]->end();
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  c.room = RoomFields{1, -2, 3, 3};
  auto fresh = std::make_unique<_0_Begin>(c);
  EXPECT_EQ(c.plot.now_plot, -1);  // only while the play has not begun
  c.main.begin = false;
  fresh = std::make_unique<_0_Begin>(c);
  c.main.begin = true;
  ASSERT_EQ(fresh->now_module, 9);
  c.play->plots()[0] = std::move(fresh);
  ASSERT_TRUE(playThrough(h, 2));
  EXPECT_EQ(c.room.room, 2);
  EXPECT_EQ(c.room.cam, 2);
  EXPECT_EQ(c.play->door().d[211].state, 1);
  EXPECT_EQ(c.play->items()[0]->get, 1);
  EXPECT_EQ(story(c).aim.aim, 1);
}

}  // namespace
}  // namespace qm::test
