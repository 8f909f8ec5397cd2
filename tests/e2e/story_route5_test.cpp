// Route 5's chapter, played through the play controller from the photo
// wall: each trigger by the release a player makes, the fog as often as it
// is clicked, the reservoir's three outcomes with the screen each ending
// hands over to, and the room in view after every scene.
#include "item/Wpl.h"
#include "juqing/_50_L0.h"
#include "juqing/clips/JG_5.h"
#include "juqing/clips/YW_5.h"
#include "miti/Miti.h"
#include "sl/SL_data.h"
#include "tests/e2e/StoryPlay.h"
#include "world/Door.h"
#include "world/Map.h"
#include "world/Room.h"

namespace qm::test {
namespace {

using json = nlohmann::json;

struct Route5 : StoryHarness {
  // A new play on route 5, its opening played: the master bedroom, room 52.
  void enter() {
    startNewGame();
    Ctx& c = ctx();
    c.sl.s0().set("跳过片头", true);
    ASSERT_TRUE(playThrough(*this));
    ASSERT_TRUE(until([&] { return c.main.zt == 1; }, 20));
    c.play->plots()[9]->done.assign(c.play->plots()[9]->done.size(), 1);  // no tutorial
    go(2, 2);
    clickPhoto(*this, 5);
    ASSERT_TRUE(playThrough(*this));
    ASSERT_TRUE(until([&] { return c.main.zt == 1; }, 20));
    ASSERT_EQ(c.room.room, 52);
  }
  // The chapter's note read, the way a player starts exploring.
  void enterPastTheNote(Render& r) {
    enter();
    tap();
    ASSERT_TRUE(running(1));
    finish(r, "route5 the note");
  }
  Plot& scene() { return *ctx().play->plots()[50]; }
  Miti& miti(int n) { return *ctx().play->miti()[size_t(n)]; }
  bool pointOn(const std::string& path, Point& at) {
    DisplayObject* o = ctx().play->room().cameraLayer()->find(path);
    if (!o) return false;
    const Rect b = o->getBounds();
    for (double fy = 0.1; fy < 1; fy += 0.1)
      for (double fx = 0.1; fx < 1; fx += 0.1) {
        const Point p{b.x + b.w * fx, b.y + b.h * fy};
        if (o->hitTestPoint(p.x, p.y, true)) return at = p, true;
      }
    return false;
  }
  void click(const std::string& path) {
    Point p;
    ASSERT_TRUE(pointOn(path, p)) << path << " is not in room " << ctx().room.room << " view " << ctx().room.cam;
    tap(p.x, p.y);
  }
  bool running(int m) { return ctx().plot.now_plot == 50 && scene().now_module == m; }
  void finish(Render& r, const std::string& when) {
    ASSERT_TRUE(playThrough(*this));
    ASSERT_TRUE(until([&] { return ctx().main.zt == 1; }, 20));
    expectPlayScreenClear(*this, r, when);
  }
  // From the reservoir's gate to the jump of module 6; returns the module it hands over to.
  int intoTheWater(Render& r, double stamina) {
    Ctx& c = ctx();
    go(152, 1);
    tap();
    EXPECT_TRUE(running(5));
    finish(r, "route5 the reservoir");
    go(152, 2);
    c.plot.power[5] = stamina;  // after the walk there, which costs its share
    click("d119");
    EXPECT_TRUE(running(6));
    EXPECT_TRUE(playThrough(*this, 1, [&] { return scene().now_module != 6; }));
    EXPECT_EQ(c.plot.now_plot, 50);
    return scene().now_module;
  }
  int endingGot(int n) {
    Value got = ctx().sl.s0().getOr("endingGot", Value::array());
    return got.is_array() && size_t(n) < got.size() && got[size_t(n)].is_number() ? got[size_t(n)].get<int>() : -1;
  }
};

TEST(StoryRoute5, TheNoteComesUnderTheDoorFirstAndTheDollsLegIsRemarkedOn) {
  Route5 h;
  h.enter();
  Ctx& c = h.ctx();
  ASSERT_TRUE(dynamic_cast<_50_L0*>(&h.scene()));
  Render r(h.host);
  EXPECT_EQ(h.ctx().play->wpl().placeOf(17), -1);
  // even a click on the fog gives way to the note
  h.go(52, 1);
  c.sounds.f_bgm("m_bgm");
  h.click("fog");
  ASSERT_TRUE(h.running(1));
  EXPECT_EQ(c.sounds.lastMusicKey(), "m_bgm") << "the first modules keep the room's music";
  // the note's words on the story line, over its picture
  Plot& s = h.scene();
  ASSERT_TRUE(playThrough(h, 1, [&] {
    const json* l = s.lineAt(s.num);
    return c.plot.zt == 1 && l && l->is_array() && (*l)[0] == 5 && h.td().find("第五颗星熄灭了") != std::string::npos;
  }));
  EXPECT_EQ(h.panel()->clip("pic")->currentLabel(), "便笺");
  r.draw();
  r.keep("route5 reading the note");
  h.finish(r, "route5 the note");
  EXPECT_EQ(c.play->wpl().placeOf(17), 0) << "the note is in the bag";
  EXPECT_EQ(story(c).aim.aim, 2) << "the opening's objective, to find a way out, stands";
  // the doll's leg lies on the chest at the foot of the bed: picked up, it is remarked on
  EXPECT_EQ(c.play->wpl().placeOf(105), -1);
  h.click("mc3");
  EXPECT_GE(c.play->wpl().placeOf(105), 0);
  ASSERT_TRUE(h.running(2));
  h.finish(r, "route5 the doll's leg");
  h.click("fog");
  ASSERT_TRUE(h.running(3)) << "then the fog has its say";
}

TEST(StoryRoute5, TheFogPlaysAsOftenAsItIsClickedMarkedAsAReplay) {
  Route5 h;
  Render r(h.host);
  h.enterPastTheNote(r);
  Ctx& c = h.ctx();
  h.go(52, 1);
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    c.sounds.f_bgm("m_bgm");
    h.click("fog");
    ASSERT_TRUE(h.running(3));
    EXPECT_EQ(h.scene().done[3], k);
    EXPECT_EQ(c.sounds.lastMusicKey(), "m_bgm");
    DisplayObject* rec = h.panel()->child("rec");
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->alpha, k > 1 ? 1 : 0) << "the replay mark";
    if (k > 1) {
      EXPECT_EQ(h.td(), "情节回放");
      r.draw();
      r.keep("route5 fog replay " + std::to_string(k));
    }
    h.finish(r, "route5 fog " + std::to_string(k));
  }
  // the fog is the window's: the floor and the wall beside it say nothing
  for (Point p : {Point{450, 420}, Point{60, 200}, Point{200, 200}}) {
    h.tap(p.x, p.y);
    EXPECT_EQ(c.plot.now_plot, -1) << p.x << "," << p.y;
  }
  // and the window is where the room picture draws it, on the left wall
  Point at;
  ASSERT_TRUE(h.pointOn("fog", at));
  EXPECT_LT(at.x, 150);
}

TEST(StoryRoute5, TheStairsDownLeadBackToTheSouthCorridor) {
  Route5 h;
  Render r(h.host);
  h.enterPastTheNote(r);
  Ctx& c = h.ctx();
  h.go(51, 2);
  h.tap();
  ASSERT_TRUE(h.running(4));
  std::vector<int> rooms;
  std::string music;
  bool heard = false;
  ASSERT_TRUE(playThrough(h, 1, [&] {
    if (rooms.empty() || rooms.back() != c.room.room) rooms.push_back(c.room.room);
    if (c.plot.now_plot == 50) music = c.sounds.lastMusicKey();
    // the voice from nowhere: the unknown speaker over the memory of the piano room
    if (!heard && c.plot.zt == 1 && h.td().rfind("???：", 0) == 0) {
      heard = true;
      EXPECT_EQ(h.panel()->clip("pic")->currentLabel(), "琴房");
      r.draw();
      r.keep("route5 the voice on the stairs");
    }
    return false;
  }));
  EXPECT_TRUE(heard);
  EXPECT_EQ(rooms, (std::vector<int>{51, 54, 51, 54})) << "down, back up, down again";
  EXPECT_EQ(c.room.room, 54);
  EXPECT_EQ(c.room.cam, 4) << "at the head of the stairs";
  EXPECT_EQ(music, "m_bgm3") << "the corridor's own music plays through the scene";
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  expectPlayScreenClear(h, r, "route5 the stairs");
  h.go(51, 1);
  h.tap();
  EXPECT_EQ(c.plot.now_plot, -1) << "the corridor is told once";
}

TEST(StoryRoute5, TheReservoirKeepsAutomaticWalksOutUntilThePlayerTakesToTheWater) {
  Route5 h;
  Render r(h.host);
  h.enterPastTheNote(r);
  Ctx& c = h.ctx();
  h.go(152, 1);
  h.tap();
  ASSERT_TRUE(h.running(5));
  EXPECT_EQ(c.play->map().plot[152], 1);
  h.finish(r, "route5 the reservoir");
  EXPECT_EQ(c.room.cam, 2) << "looking at the gate";
  // the gate's door, only in view 2
  h.go(152, 1);
  h.tap();
  EXPECT_EQ(c.plot.now_plot, -1);
  h.go(152, 2);
  h.click("d119");
  ASSERT_TRUE(h.running(6));
  EXPECT_EQ(c.play->map().plot[152], 0);
}

// The reservoir's three outcomes: the turned wheel first, then her strength.
struct WaterCase {
  int wheel;
  double stamina;
  int module;
};

class Route5Water : public ::testing::TestWithParam<WaterCase> {};

TEST_P(Route5Water, TheWheelAndThenTheStaminaDecideTheOutcome) {
  const WaterCase& k = GetParam();
  Route5 h;
  Render r(h.host);
  h.enterPastTheNote(r);
  h.miti(9).zt = k.wheel;
  const int m = h.intoTheWater(r, k.stamina);
  EXPECT_EQ(m, k.module);
  // the remark before the water reads the same state
  const auto& note = h.scene().note;
  const bool calm = std::find(note.begin(), note.end(), json::array({5, "水管已经不往里灌水了，池面静得像一块玻璃。"})) != note.end();
  EXPECT_EQ(calm, k.wheel == 2);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, Route5Water,
                         ::testing::Values(WaterCase{2, 30, 9}, WaterCase{2, 100, 9}, WaterCase{0, 59.9, 7},
                                           WaterCase{1, 40, 7}, WaterCase{0, 60, 8}, WaterCase{1, 100, 8}),
                         [](const auto& i) {
                           return "wheel" + std::to_string(i.param.wheel) + "_stamina" +
                                  std::to_string(int(i.param.stamina * 10)) + "_module" + std::to_string(i.param.module);
                         });

struct EndingCase {
  const char* name;
  int ending;
  int wheel;
  double stamina;
  double screen;     // Game's screen state: 2 endings page, 3 credits, 4 score screen
  const char* last;  // the last picture before the screen goes black
};

class Route5Ending : public ::testing::TestWithParam<EndingCase> {};

TEST_P(Route5Ending, EachEndingIsReachedAndHandsOverByItsClass) {
  const EndingCase& k = GetParam();
  Route5 h;
  Render r(h.host);
  h.enterPastTheNote(r);
  Ctx& c = h.ctx();
  c.sl.s0().set("ID", "测试员");
  h.miti(9).zt = k.wheel;
  h.intoTheWater(r, k.stamina);
  Plot& s = h.scene();
  if (k.ending == 22) {
    ASSERT_TRUE(playThrough(h, 1, [&] { return c.room.room == 52; }));
    EXPECT_EQ(c.room.cam, 2) << "the waking is in the master bedroom";
    EXPECT_EQ(c.play->wpl().placeOf(17), -1) << "the bag is taken";
    for (int d : {31, 33}) EXPECT_EQ(c.play->door().d[size_t(d)].state, 1) << d;
    EXPECT_EQ(c.plot.knowName[7], 1) << "she learns whose hand it was";
  }
  if (k.ending == 34) {
    ASSERT_TRUE(playThrough(h, 1, [&] { return c.room.room == 153; }));
    ASSERT_TRUE(playThrough(h, 1, [&] { return c.room.cam == 2 && c.plot.zt == 1; }));
    EXPECT_EQ(c.room.room, 153) << "through the gate to the middle section";
    EXPECT_EQ(c.play->wpl().placeOf(17), 0) << "the bag is kept";
  }
  ASSERT_TRUE(playThrough(h, 1, [&] {
    const json* l = s.lineAt(s.num);
    return c.plot.zt == 1 && l && (*l == json::array({"pic", k.last, "白屏"}) || *l == json::array({"pic", k.last}));
  }));
  ASSERT_EQ(c.plot.now_plot, 50);
  {
    const Shot seen = shoot(r);
    r.keep(std::string("route5 last picture ") + k.name);
    EXPECT_GT(colours(seen, 22, 62, 856, 376), 8) << k.last << " is blank";
  }
  ASSERT_TRUE(playThrough(h, 1, [&] { return c.line.now_ending >= 0 && c.plot.zt == 1; }));
  EXPECT_EQ(c.line.now_ending, k.ending);
  r.draw();
  r.keep(std::string("route5 ending ") + k.name);
  ASSERT_TRUE(playThrough(h));
  EXPECT_FALSE(c.main.begin);
  EXPECT_EQ(c.game.zt, k.screen);
  for (int i = 0; i < 90; ++i) h.host.frame();
  r.draw();
  r.keep(std::string("route5 after ending ") + k.name);
  EXPECT_EQ(h.endingGot(k.ending), 1);
}

INSTANTIATE_TEST_SUITE_P(Endings, Route5Ending,
                         ::testing::Values(EndingCase{"34 regular close", 34, 2, 40, 3, "倒地的女孩"},
                                           EndingCase{"28 the drowning", 28, 0, 40, 2, "水中的手"},
                                           EndingCase{"22 the dream", 22, 1, 90, 4, "门口的白裙"}),
                         [](const auto& i) { return std::to_string(i.param.ending); });

// Every picture the chapter names is drawn: a frame of the story panel's
// picture clip, and not one flat colour.
TEST(StoryRoute5, EveryPictureTheChapterShowsIsDrawn) {
  Route5 h;
  h.enter();
  Render r(h.host);
  std::vector<std::string> labels;
  auto collect = [&](const Plot::Script& note) {
    for (const json& l : note)
      if (l.is_array() && l.size() > 1 && l[0] == "pic" && l[1].is_string()) {
        const std::string label = l[1].get<std::string>();
        // the plain sheets are meant to be one colour
        if (label != "黑屏" && label != "白屏" && label != "白幕" && label != "黑幕" && label != "clear" &&
            std::find(labels.begin(), labels.end(), label) == labels.end())
          labels.push_back(label);
      }
  };
  Plot::Script all;
  JG_5(all, "大溪水");
  YW_5{all};
  collect(all);
  for (int m = 1; m <= 9; ++m) {
    h.scene().start(m, false);
    collect(h.scene().note);
    h.scene().end();
  }
  Plot& nightmare = *h.ctx().play->plots()[1];  // the crying of scene 1
  for (int m : {5, 7, 8}) {
    nightmare.start(m, false);
    collect(nightmare.note);
    nightmare.end();
  }
  EXPECT_GE(labels.size(), 16u);
  Clip* jq = h.panel();
  jq->gotoAndStop(2);
  Clip* pic = jq->clip("pic");
  for (const std::string& label : labels) {
    SCOPED_TRACE(label);
    ASSERT_GT(pic->frameOfLabel(label), 0);
    pic->gotoAndStop(label);
    if (DisplayObject* cover = pic->child("black")) cover->alpha = 0;
    const Shot seen = shoot(r);
    r.keep("route5 picture " + label);
    EXPECT_GT(colours(seen, 22, 62, 856, 376), 8);
  }
}

// Scene 1 on route 5: a child crying where no child can be, in the south
// corridor and again in the sewer, until the loudspeaker in the opened switch
// box is found (its heartbeat plays on). Each plays once, and the room is
// hers again after each.
TEST(StoryRoute5, TheCryingInTheCorridorAndTheSewerLeadsToTheLoudspeaker) {
  Route5 h;
  Render r(h.host);
  h.enterPastTheNote(r);
  Ctx& c = h.ctx();
  Plot& cry = *c.play->plots()[1];
  auto crying = [&](int m) { return c.plot.now_plot == 1 && cry.now_module == m; };
  h.go(54, 1);
  c.sounds.f_bgm("m_bgm");
  h.tap();
  ASSERT_TRUE(crying(5));
  EXPECT_EQ(c.sounds.lastMusicKey(), "clear") << "the room's music stops";
  std::vector<int> views;
  bool wailed = false;
  std::string music;
  ASSERT_TRUE(playThrough(h, 1, [&] {
    if (views.empty() || views.back() != c.room.cam) views.push_back(c.room.cam);
    wailed = wailed || (c.plot.zt == 1 && h.td().find("哇——") != std::string::npos);
    if (c.plot.now_plot == 1) music = c.sounds.lastMusicKey();
    return false;
  }));
  EXPECT_TRUE(wailed) << "the crying on the story line";
  EXPECT_EQ(views, (std::vector<int>{1, 2, 1})) << "to the window and back";
  EXPECT_EQ(music, "m_心跳声");
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  expectPlayScreenClear(h, r, "route5 the crying in the corridor");
  h.tap();
  EXPECT_EQ(c.plot.now_plot, -1) << "the corridor cries once";

  h.go(153, 1);
  h.tap();
  ASSERT_TRUE(crying(7));
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  EXPECT_EQ(c.room.cam, 1) << "back where she came in";
  expectPlayScreenClear(h, r, "route5 the crying in the sewer");
  h.miti(19).zt = 1;  // the levers set: the box is still shut
  h.tap();
  EXPECT_EQ(c.plot.now_plot, -1) << "nothing more until the switch box is opened";

  h.miti(19).zt = 2;
  c.sounds.f_bgm("m_心跳声");
  h.tap();
  ASSERT_TRUE(crying(8));
  EXPECT_EQ(c.sounds.lastMusicKey(), "m_心跳声") << "the music goes on";
  ASSERT_TRUE(playThrough(h, 1, [&] { return c.plot.zt == 1 && h.panel()->clip("pic")->currentLabel() == "旧喇叭"; }));
  {
    const Shot seen = shoot(r);
    r.keep("route5 the loudspeaker");
    EXPECT_GT(colours(seen, 22, 62, 856, 376), 8);
  }
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  expectPlayScreenClear(h, r, "route5 the loudspeaker found");
  h.tap();
  EXPECT_EQ(c.plot.now_plot, -1);
}

TEST(StoryRoute5, TheBuildersAppendOnlyForTheirKey) {
  Plot::Script s;
  JG_5(s, "天河水");
  EXPECT_TRUE(s.empty());
  JG_5(s, "大溪水");
  YW_5{s};
  // each sequence closes on a black screen, its ending and the end of the play
  std::vector<size_t> ends;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i] == json("游戏结束")) ends.push_back(i);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(s[ends[0] - 1], json::array({"结局达成", 28}));
  EXPECT_EQ(s[ends[1] - 1], json::array({"结局达成", 22}));
  for (size_t e : ends) EXPECT_EQ(s[e - 2], json::array({"pic", "黑屏"}));
}

TEST(StoryRoute5, NoChapterSceneStartsOnAnotherRoute) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  c.line.line_index = 4;
  c.play->plots()[0]->done[5] = 1;
  c.room = RoomFields{52, 5, 1, 1};
  c.play->room().turn();
  h.tap();
  EXPECT_NE(c.plot.now_plot, 50);
  c.line.line_index = 5;
  h.tap();
  EXPECT_EQ(c.plot.now_plot, 50);
}

// A save at the reservoir's edge keeps the chapter's counters and the
// reservoir's story mark: a load after the plunge offers the water again.
TEST(StoryRoute5, ASaveAtTheReservoirKeepsTheChapterAndItsStoryMark) {
  Route5 h;
  Render r(h.host);
  h.enterPastTheNote(r);
  Ctx& c = h.ctx();
  h.go(152, 1);
  h.tap();
  ASSERT_TRUE(h.running(5));
  h.finish(r, "route5 the reservoir");
  SL_data::save(c, c.sl.slot(3));
  h.go(152, 2);
  h.click("d119");
  ASSERT_TRUE(h.running(6));
  EXPECT_EQ(c.play->map().plot[152], 0);
  h.scene().end();
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  ASSERT_TRUE(SL_data::load(c, c.sl.slot(3)));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 60));
  EXPECT_EQ(c.play->map().plot[152], 1) << "automatic walks still keep out of the reservoir";
  EXPECT_EQ(h.scene().done[5], 1);
  EXPECT_EQ(h.scene().done[6], 0);
  EXPECT_EQ(h.scene().done[1], 1);
  h.go(152, 2);
  h.click("d119");
  EXPECT_TRUE(h.running(6)) << "the water is offered again";
}

}  // namespace
}  // namespace qm::test
