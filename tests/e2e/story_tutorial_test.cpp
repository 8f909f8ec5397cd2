// The tutorial played by clicks: the first click after each of its scenes
// acts, and each tip ends by the action it teaches.
#include "item/Wpl.h"
#include "juqing/common/TipsBox.h"
#include "tests/e2e/StoryPlay.h"
#include "world/Door.h"

namespace qm::test {
namespace {

// Centre of a clip of the screen clip, by path ("wpl/mc0"), in stage units.
Point centre(StoryHarness& h, const std::string& path) {
  DisplayObject* o = h.screen()->find(path);
  if (!o) {
    ADD_FAILURE() << "no " << path;
    return {};
  }
  Rect b = o->getBounds();
  return {b.x + b.w / 2, b.y + b.h / 2};
}

std::string cellOf(StoryHarness& h, int item) {
  const int q = h.ctx().play->wpl().placeOf(item);
  return "wpl/mc" + std::to_string(q % Wpl::gz_total);
}

// Releases until the module's last line stands on the panel (or the scene has ended).
bool toLastLine(StoryHarness& h, int scene) {
  Ctx& c = h.ctx();
  return h.until(
      [&] {
        if (c.plot.now_plot == -1) return true;
        const Plot& p = *c.play->plots()[size_t(scene)];
        if (c.plot.zt == 1 && p.num >= 0 && !p.lineAt(p.num + 1)) return true;
        if (c.plot.zt == 1) h.tap(450, 520);  // on the text band, where the panel lies over nothing
        return false;
      },
      600);
}

struct FirstClick {
  int module;
  std::function<void(StoryHarness&)> trigger;  // brings the module on
  bool panelCloses;                            // the module ends on a line the player closes
  std::function<std::string(StoryHarness&)> target;
  std::function<bool(StoryHarness&)> acted;
};

class TutorialFirstClick : public ::testing::TestWithParam<int> {};

TEST_P(TutorialFirstClick, TheFirstClickAfterTheSceneActs) {
  static const std::vector<FirstClick> cases = {
      {1,
       [](StoryHarness& h) {
         h.ctx().room.cam = 1;  // where the opening leaves the player, facing the table
         h.ctx().play->room().turn();
         h.tap(450, 520);
       },
       false, [](StoryHarness&) { return std::string("mc/r/mc1"); },
       [](StoryHarness& h) { return h.ctx().play->items()[18]->get == 1; }},
      {2,
       [](StoryHarness& h) {
         h.ctx().play->items()[18]->gt();
         h.tap(450, 520);
       },
       true, [](StoryHarness& h) { return cellOf(h, 18); },
       [](StoryHarness& h) { return h.ctx().play->wpl().now_item == 18; }},
      {3,
       [](StoryHarness& h) {
         h.ctx().room.cam = 2;
         h.ctx().play->room().turn();
         h.tap(450, 520);
       },
       false, [](StoryHarness&) { return std::string("b_takePic"); },
       [](StoryHarness& h) { return story(h.ctx()).mc_arr.back()->zt == 15; }},
      {4,
       [](StoryHarness& h) {
         h.ctx().play->items()[60]->gt();
         h.tap(450, 520);
       },
       false, [](StoryHarness& h) { return cellOf(h, 20); },
       [](StoryHarness& h) { return h.ctx().play->wpl().now_item == 20; }},
      {5,
       [](StoryHarness& h) {
         Ctx& c = h.ctx();
         c.play->wpl().subItem(20);
         c.play->items()[0]->gt();
         c.room.cam = 3;
         c.play->room().turn();
         Point p = centre(h, "mc/r/d211");
         h.tap(p.x, p.y);  // the locked door: the scene starts on the same release
       },
       false, [](StoryHarness& h) { return cellOf(h, 0); },
       [](StoryHarness& h) {
         return h.ctx().play->wpl().now_item == 0 && story(h.ctx()).mc_arr.back()->zt == 11;
       }},
  };
  const FirstClick& k = cases[size_t(GetParam())];
  SCOPED_TRACE("module " + std::to_string(k.module));
  StoryHarness h;
  h.freePlay();  // room 1, view 1, after the opening
  Ctx& c = h.ctx();
  Plot& tutorial = *c.play->plots()[9];
  for (int m = 1; m <= 5; ++m)
    if (m != k.module) tutorial.done[size_t(m)] = 1;
  k.trigger(h);
  ASSERT_EQ(c.plot.now_plot, 9);
  ASSERT_EQ(tutorial.now_module, k.module);
  ASSERT_TRUE(toLastLine(h, 9));
  if (k.panelCloses) {
    // The panel stays up with its continue marker until the player closes it:
    // that release belongs to the panel.
    ASSERT_EQ(c.plot.now_plot, 9);
    EXPECT_TRUE(h.screen()->child("next_tt")->visible);
    EXPECT_EQ(h.panel()->currentFrame(), 2);
    h.tap(450, 520);
  }
  EXPECT_EQ(c.plot.now_plot, -1) << "the scene still holds the play";
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 5));
  const Point p = centre(h, k.target(h));
  h.tap(p.x, p.y);
  EXPECT_TRUE(k.acted(h)) << "the first click on " << k.target(h) << " did nothing";
}

INSTANTIATE_TEST_SUITE_P(Modules, TutorialFirstClick, ::testing::Range(0, 5));

}  // namespace
}  // namespace qm::test
