// The tutorial played by clicks: the first click after each of its scenes
// acts, and each tip ends by the action it teaches.
#include "item/Wpl.h"
#include "juqing/common/TipsBox.h"
#include "tests/e2e/StoryPlay.h"
#include "runtime/TextLayout.h"
#include "world/Door.h"
#include "world/Map.h"
#include "camera/Camera.h"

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
       [](StoryHarness& h) {  // the photo is taken in the frames after the click
         return h.until([&] { return story(h.ctx()).mc_arr.back()->zt == 15; }, 5);
       }},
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


// The big map's 返回 lies over 拍照: the release that closes the map is the
// map's, and neither takes a photo nor moves the camera tip on.
TEST(TutorialCameraTip, ClosingTheMapOverTheCameraButtonIsNoPhoto) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  Plot& tutorial = *c.play->plots()[9];
  for (int m = 1; m <= 5; ++m)
    if (m != 3) tutorial.done[size_t(m)] = 1;
  c.room.cam = 2;
  c.play->room().turn();
  h.tap(450, 520);
  ASSERT_TRUE(toLastLine(h, 9));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 5));
  ASSERT_FALSE(story(c).mc_arr.empty());
  auto tip = story(c).mc_arr.back();
  ASSERT_EQ(tip->zt, 14);
  c.play->map().f_map();
  ASSERT_TRUE(c.play->map().isOpen());
  DisplayObject* back = h.screen()->find("map/back");
  DisplayObject* camera = h.screen()->child("b_takePic");
  ASSERT_TRUE(back && camera);
  // a point of 返回 that lies over 拍照
  Point over{-1, -1};
  const Rect b = back->getBounds();
  for (double y = b.y; y < b.y + b.h && over.x < 0; y += 2)
    for (double x = b.x; x < b.x + b.w; x += 2)
      if (back->hitTestPoint(x, y, true) && camera->hitTestPoint(x, y, false)) {
        over = {x, y};
        break;
      }
  ASSERT_GE(over.x, 0) << "返回 no longer lies over 拍照";
  h.tap(over.x, over.y);
  for (int f = 0; f < 10; ++f) h.host.frame();
  EXPECT_FALSE(c.play->map().isOpen());
  EXPECT_EQ(tip->zt, 14);
  EXPECT_EQ(c.play->camera().photoCount(), 0);
}

// ---------------------------------------------------------------- each tip ends by its lesson

// A click where the player would click: inside the shape of the clip at `path`.
void clickOn(StoryHarness& h, const std::string& path) {
  h.click(path);
  h.host.frame();
}
// Lets the bar's double-click window close, so the next click is a single one.
void settle(StoryHarness& h) {
  h.until([&] { return h.ctx().shuangJi.zt == 0; }, 30);
  h.host.frame();
}

struct LessonStep {
  int tip;                 // the tip on show before the step
  const char* action;      // what the player does, as the tip asks
  std::function<void(StoryHarness&)> act;
  int after;               // the tip after it, 0: the lesson is done and the box gone
};

struct Lesson {
  int module;
  std::function<void(StoryHarness&)> trigger;
  std::vector<LessonStep> steps;
};

class TutorialLesson : public ::testing::TestWithParam<int> {};

// The camera's two tips wait for the camera; every other tip of the tutorial
// moves on, or closes, on the very action it asks for, done by clicks.
TEST_P(TutorialLesson, EachTipEndsByTheActionItTeaches) {
  auto cell = [](StoryHarness& h, int item) { return cellOf(h, item) + "/gezi"; };
  static const std::vector<Lesson> lessons = {
      {1,
       [](StoryHarness& h) {
         h.ctx().room.cam = 1;
         h.ctx().play->room().turn();
         h.tap(450, 520);
       },
       {{9, "clicks the code box on the table", [](StoryHarness& h) { clickOn(h, "mc/r/mc1"); }, 0}}},
      {4,
       [](StoryHarness& h) {
         h.ctx().play->items()[60]->gt();
         h.tap(450, 520);
       },
       {{6, "double clicks item 20",
         [cell](StoryHarness& h) {
           clickOn(h, cell(h, 20));
           clickOn(h, cell(h, 20));
           settle(h);
         },
         7},
        {7, "clicks item 60 in the bar", [cell](StoryHarness& h) { clickOn(h, cell(h, 60)); }, 8},
        {8, "clicks the picture in the item view", [](StoryHarness& h) { clickOn(h, "ck/mc"); }, 0}}},
      {5,
       [](StoryHarness& h) {
         Ctx& c = h.ctx();
         c.play->wpl().subItem(20);
         c.play->items()[0]->gt();
         c.room.cam = 1;
         c.play->room().turn();
         clickOn(h, "mc/r/d211");
       },
       {{10, "clicks key 0 in the bar",
         [cell](StoryHarness& h) {
           clickOn(h, cell(h, 0));
           settle(h);
         },
         11},
        {11, "clicks door 211 with the key", [](StoryHarness& h) { clickOn(h, "mc/r/d211"); }, 0}}},
  };
  const Lesson& k = lessons[size_t(GetParam())];
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  Plot& tutorial = *c.play->plots()[9];
  for (int m = 1; m <= 5; ++m)
    if (m != k.module) tutorial.done[size_t(m)] = 1;
  k.trigger(h);
  ASSERT_EQ(tutorial.now_module, k.module);
  ASSERT_TRUE(toLastLine(h, 9));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 5));
  ASSERT_FALSE(story(c).mc_arr.empty());
  std::shared_ptr<TipsBox> box = story(c).mc_arr.back();
  for (const LessonStep& step : k.steps) {
    SCOPED_TRACE("tip " + std::to_string(step.tip) + ": the player " + step.action);
    ASSERT_EQ(box->zt, step.tip);
    step.act(h);
    EXPECT_EQ(box->zt, step.after);
    if (step.after == 0) {
      EXPECT_EQ(box->clip()->parent(), nullptr) << "the finished tip stays on the screen";
    } else {
      h.host.frame();
      EXPECT_TRUE(box->clip()->visible);
      EXPECT_EQ(box->clip()->currentFrame(), step.after);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Tips, TutorialLesson, ::testing::Range(0, 3));

// ---------------------------------------------------------------- where the tips point

bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool inside(const Rect& r, double x, double y) { return x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h; }

struct TipAim {
  int tip;
  const char* names;  // what the tip points at
  std::function<void(StoryHarness&)> state;            // the screen state in which the tip shows
  std::function<Rect(StoryHarness&)> target;           // that thing's bounds on the stage
};

Rect boundsOf(StoryHarness& h, const std::string& path) {
  DisplayObject* o = h.screen()->find(path);
  if (!o) ADD_FAILURE() << "no " << path;
  return o ? o->getBounds() : Rect{};
}

void openMap(StoryHarness& h) { h.ctx().play->map().f_map(); }
void viewItem(StoryHarness& h, int item) {
  Wpl& w = h.ctx().play->wpl();
  w.now_item = item;
  w.f_ck();
  ASSERT_EQ(h.screen()->clip("ck")->currentFrame(), 2);
}
void face(StoryHarness& h, int cam) {
  h.ctx().room.cam = cam;
  h.ctx().play->room().turn();
}

// Every tip's frame lies over the thing it names, in the screen state where the
// tip shows, and the whole tip, its card and its words lie inside the stage.
TEST(TipsBoxArt, EveryTipPointsAtWhatItNamesAndStaysOnTheStage) {
  auto path = [](const char* p) { return [p](StoryHarness& h) { return boundsOf(h, p); }; };
  auto cell = [](int item) { return [item](StoryHarness& h) { return boundsOf(h, cellOf(h, item)); }; };
  auto none = [](StoryHarness&) {};
  const std::vector<TipAim> cases = {
      {1, "the new-objective badge", none,
       [](StoryHarness& h) {
         Clip* badge = h.ctx().newMission.mc;
         if (!badge) ADD_FAILURE() << "no objective badge";
         return badge ? badge->getBounds() : Rect{};
       }},
      {2, "the small map", none, path("s_map/window")},
      {3, "the rooms on the big map", openMap, path("map/mc")},
      {4, "the map's 前往", openMap, path("map/go")},
      {5, "the map's objective line", openMap, path("map/t_aim")},
      {6, "item 20 in the bar", none, cell(20)},
      {7, "item 60 in the bar", [](StoryHarness& h) { viewItem(h, 20); }, cell(60)},
      {8, "the item view's picture", [](StoryHarness& h) { viewItem(h, 20); }, path("ck/mc")},
      {9, "the code box on the table", [](StoryHarness& h) { face(h, 1); }, path("mc/r/mc1")},
      {10, "key 0 in the bar", none, cell(0)},
      // view 1: view 3, the other with the door, is only where a play starts, before the opening
      {11, "door 211", [](StoryHarness& h) { face(h, 1); }, path("mc/r/d211")},
      {12, "the small map", none, path("s_map/window")},
      {13, "the small map", none, path("s_map/window")},
      {14, "拍照", none, path("b_takePic")},
      {15, "相册", none, path("b_showPic")},
      // the solve-for-me button comes with its scene; it will stand at (30, 380), the hint button's size
      {16, "the solve-for-me button's place", none, [](StoryHarness&) { return Rect{30, 380, 72, 44}; }},
  };
  StoryHarness h;
  h.freePlay();  // room 1, after the opening: the objective badge is up
  Ctx& c = h.ctx();
  c.play->plots()[9]->done.assign(c.play->plots()[9]->done.size(), 1);  // no tutorial scene in the way
  for (int item : {60, 18, 0}) c.play->items()[size_t(item)]->gt();
  Render canvas(h.host);
  for (const TipAim& k : cases) {
    SCOPED_TRACE("tip " + std::to_string(k.tip) + ": " + k.names);
    // back to plain exploration
    if (h.screen()->clip("map")->currentFrame() == 2) h.click("map/back");
    if (h.screen()->clip("ck")->currentFrame() == 2) c.play->wpl().f_ck();
    c.play->wpl().now_item = -1;
    ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 5));
    k.state(h);
    auto box = std::make_shared<TipsBox>(c, k.tip == 7 ? 6 : k.tip);
    if (k.tip == 7) box->mouseUp();  // the view shows item 20: tip 7 over the other item
    ASSERT_EQ(box->zt, k.tip);
    h.host.frame();
    Clip* tip = box->clip();
    ASSERT_EQ(tip->currentFrame(), k.tip);
    DisplayObject* at = tip->child("at");
    ASSERT_TRUE(at);
    const Rect aim = at->getBounds(), thing = k.target(h);
    EXPECT_TRUE(overlaps(aim, thing)) << "frame " << aim.x << "," << aim.y << " " << aim.w << "x" << aim.h;
    EXPECT_TRUE(inside(aim, thing.x + thing.w / 2, thing.y + thing.h / 2) ||
                inside(thing, aim.x + aim.w / 2, aim.y + aim.h / 2))
        << "the frame is beside, not on, what it names";
    const Rect all = tip->getBounds();
    EXPECT_GE(all.x, 0);
    EXPECT_GE(all.y, 0);
    EXPECT_LE(all.x + all.w, 900);
    EXPECT_LE(all.y + all.h, 600);
    // the words: one line, on the card, in both builds
    TextField* t = box->text();
    DisplayObject* card = tip->child("card");
    ASSERT_TRUE(t && card);
    const Rect plate = card->getBounds();
    for (bool touch : {false, true}) {
      t->setText(TipsBox::tt(k.tip, touch));
      const auto lines = layoutText(*t, &canvas.canvas.renderer());
      ASSERT_EQ(lines.size(), 1u) << t->text();
      EXPECT_LE(lines[0].width, t->width) << t->text();
      const Point from = t->localToGlobal({0, 0}), to = t->localToGlobal({lines[0].width, t->height});
      EXPECT_TRUE(inside(plate, from.x, from.y) && inside(plate, to.x, to.y))
          << t->text() << " runs off its card: " << from.x << ".." << to.x << " on " << plate.x << ".."
          << plate.x + plate.w;
    }
  }
}

// The bar's tips sit over whichever cell holds the item: from every cell they stay on the stage.
TEST(TipsBoxArt, TheBarTipsStayOnTheStageFromEveryCell) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  for (int tip : {6, 7, 10}) {
    TipsBox box(c, tip);
    h.host.frame();
    Clip* bar = h.screen()->clip("wpl");
    for (int q = 0; q < Wpl::gz_total; ++q) {
      const Point p = bar->child("mc" + std::to_string(q))->localToGlobal({0, 0});
      box.clip()->x = p.x;
      box.clip()->y = p.y;
      const Rect all = box.clip()->getBounds();
      EXPECT_TRUE(all.x >= 0 && all.y >= 0 && all.x + all.w <= 900 && all.y + all.h <= 600)
          << "tip " << tip << " over cell " << q << ": " << all.x << "," << all.y << " " << all.w << "x" << all.h;
    }
  }
}

}  // namespace
}  // namespace qm::test
