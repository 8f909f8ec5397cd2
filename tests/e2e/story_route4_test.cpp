// Route 4's chapter, played through the play controller from the photo
// wall: each trigger by the release a player makes, the three endings with
// the screen each hands over to, and the room in view after every scene.
#include <algorithm>
#include <cstdlib>

#include "item/Wpl.h"
#include "juqing/_40_P0.h"
#include "juqing/clips/JG_4.h"
#include "juqing/clips/YW_4.h"
#include "miti/Miti.h"
#include "miti/_26_Poker.h"
#include "tests/e2e/StoryPlay.h"
#include "world/Door.h"
#include "world/Map.h"
#include "world/Room.h"

namespace qm::test {
namespace {

struct Route4 : StoryHarness {
  // A new play on route 4, its opening played: the corridor, room 43.
  void enter() {
    startNewGame();
    Ctx& c = ctx();
    c.sl.s0().set("跳过片头", true);
    ASSERT_TRUE(playThrough(*this));
    ASSERT_TRUE(until([&] { return c.main.zt == 1; }, 20));
    c.play->plots()[9]->done.assign(c.play->plots()[9]->done.size(), 1);  // no tutorial
    go(2, 2);
    clickPhoto(*this, 4);
    ASSERT_TRUE(playThrough(*this));
    ASSERT_TRUE(until([&] { return c.main.zt == 1; }, 20));
    ASSERT_EQ(c.room.room, 43);
  }
  Plot& scene() { return *ctx().play->plots()[40]; }
  Miti& miti(int n) { return *ctx().play->miti()[size_t(n)]; }
  // A point inside the shape of the camera layer's clip at `path`.
  bool pointOn(const std::string& path, Point& at) {
    DisplayObject* o = ctx().play->room().cameraLayer()->find(path);
    if (!o) return false;
    const Rect b = o->getBounds();
    for (double fy = 0.5; fy < 1; fy += 0.1)
      for (int s : {0, 1, -1}) {
        for (double fx = 0.5; fx > 0 && fx < 1; fx += 0.1 * s) {
          const Point p{b.x + b.w * fx, b.y + b.h * fy};
          if (o->hitTestPoint(p.x, p.y, true)) return at = p, true;
          if (s == 0) break;
        }
      }
    return false;
  }
  // Looks at puzzle n the way a player does: its small copy opens the
  // close-up, a release beside it closes it again; that release makes the
  // puzzle the current one while the play is back in state 1.
  void look(int n) {
    Clip* layer = ctx().play->room().cameraLayer();
    DisplayObject* m = layer->find("m" + std::to_string(n));
    ASSERT_TRUE(m);
    if (!m->visible) click("s_m" + std::to_string(n));
    host.frame();
    ASSERT_TRUE(m->visible) << "the close-up of puzzle " << n << " did not open";
    ASSERT_FALSE(m->hitTestPoint(30, 430, true));
    tap(30, 430);
  }
  void click(const std::string& path) {
    Point p;
    ASSERT_TRUE(pointOn(path, p)) << path << " is not in room " << ctx().room.room << " view " << ctx().room.cam;
    tap(p.x, p.y);
  }
  bool running(int m) { return ctx().plot.now_plot == 40 && scene().now_module == m; }
  // Plays the running scene to its end and checks that the room shows again.
  void finish(Render& r, const std::string& when, int answer = 1) {
    ASSERT_TRUE(playThrough(*this, answer));
    ASSERT_TRUE(until([&] { return ctx().main.zt == 1; }, 20));
    expectPlayScreenClear(*this, r, when);
  }
  int endingGot(int n) {
    Value got = ctx().sl.s0().getOr("endingGot", Value::array());
    return got.is_array() && size_t(n) < got.size() && got[size_t(n)].is_number() ? got[size_t(n)].get<int>() : -1;
  }
};

TEST(StoryRoute4, TheCorridorTheBoxAndTheLiftsPlayInTheirOrder) {
  Route4 h;
  h.enter();
  Ctx& c = h.ctx();
  ASSERT_TRUE(dynamic_cast<_40_P0*>(&h.scene()));
  Render r(h.host);
  // the lift hall: the coffin, once
  h.go(43, 2);
  h.tap();
  ASSERT_TRUE(h.running(1));
  h.finish(r, "route4 coffin");
  // the lift refuses while the box has not been opened; the room's music plays on
  c.sounds.f_bgm("m_bgm");
  h.click("d73");
  ASSERT_TRUE(h.running(19));
  h.finish(r, "route4 lift refused");
  EXPECT_EQ(c.room.room, 43) << "the lift was entered";
  // the coffin opened on the doll's head: a refusal, again and again
  h.miti(16).zt = 2;
  for (int i = 0; i < 2; ++i) {
    h.miti(16).showMiti();
    h.look(16);
    ASSERT_TRUE(h.running(4));
    h.finish(r, "route4 coffin refusal");
  }
  h.miti(16).zt = 0;
  // the box opened: the head, the flight into the lifts, the voice
  h.go(43, 3);
  // the box: its close-up, the key cuts the tape, and closing it starts the story
  {
    Clip* layer = c.play->room().cameraLayer();
    c.play->items()[90]->gt();
    h.click("s_m25");
    ASSERT_EQ(c.main.zt, 4);
    c.play->wpl().now_item = 90;
    h.click("m25");
    EXPECT_EQ(h.miti(25).zt, 1) << "the key cut the tape";
    c.play->wpl().now_item = -1;
    ASSERT_TRUE(layer->find("m25")->visible);
    h.look(25);
  }
  ASSERT_TRUE(h.running(2));
  ASSERT_TRUE(playThrough(h, 2, [&] { return c.plot.showSelect; }));
  EXPECT_EQ(c.room.room, 42);
  r.draw();
  r.keep("route4 moment the lift's choice");
  ASSERT_TRUE(playThrough(h, 2, [&] { return h.running(3); }));
  ASSERT_TRUE(h.running(3));
  EXPECT_EQ(c.room.room, 42) << "door 73 leads into the north lift";
  {
    const auto& note = h.scene().note;
    const auto jump = std::find(note.begin(), note.end(), nlohmann::json("jump"));
    ASSERT_NE(jump, note.end());
    EXPECT_EQ(*(jump + 1), nlohmann::json::array({4, "……冷静，裴知夏。慌有什么用？"})) << "calming down adds a line";
  }
  ASSERT_TRUE(playThrough(h, 1, [&] {
    const nlohmann::json* l = h.scene().lineAt(h.scene().num);
    return c.plot.zt == 1 && l && l->is_array() && l->size() == 2 && (*l)[0] == 0;
  }));
  r.draw();
  r.keep("route4 moment the voice");
  h.finish(r, "route4 lifts");
  EXPECT_EQ(c.room.room, 29) << "door 214 leads into the south lift";
  EXPECT_EQ(c.room.cam, 2);
  // back in the corridor: the fall and the mark
  h.go(43, 1);
  h.tap();
  ASSERT_TRUE(h.running(20));
  h.finish(r, "route4 the mark");
  // the box again: the head is a doll's; the puzzle ends in state 1
  h.go(43, 3);
  h.look(25);
  ASSERT_TRUE(h.running(5));
  ASSERT_TRUE(playThrough(h, 1, [&] { return h.miti(25).zt == 2; }));
  EXPECT_EQ(h.miti(25).zt, 2);
  h.finish(r, "route4 doll head");
  EXPECT_EQ(h.miti(25).zt, 1);
  EXPECT_EQ(c.room.cam, 1);
  h.go(43, 3);
  h.look(25);
  ASSERT_TRUE(h.running(6));
  h.finish(r, "route4 empty box");
  h.look(25);
  EXPECT_EQ(c.plot.now_plot, -1) << "nothing more to say at the box";
}

TEST(StoryRoute4, TheUniformIsSoughtFoundAndWornAndTheObjectivesFollow) {
  Route4 h;
  h.enter();
  Ctx& c = h.ctx();
  Render r(h.host);
  h.go(44, 1);
  h.tap();
  ASSERT_TRUE(h.running(7));
  h.finish(r, "route4 hexagram");
  EXPECT_EQ(story(c).aim.aim, 5);
  EXPECT_EQ(c.plot.dress[4], 0);
  h.go(47, 1);
  h.tap();
  ASSERT_TRUE(h.running(8));
  EXPECT_EQ(c.plot.dress[4], 1);
  EXPECT_EQ(c.sl.s0().getOr("dress", Value::array())[4], Value(1));
  h.finish(r, "route4 uniform");
  EXPECT_EQ(story(c).aim.aim, 6);
  // walking now costs the lighter rate
  const double before = c.plot.power[4];
  h.go(46, 1);
  EXPECT_NEAR(before - c.plot.power[4], 0.1, 1e-9);
}

// Pixels of the story line's box close to its text colour: the typed words.
int inkOf(const Shot& s, const TextField& td) {
  const Rect b = td.getBounds();
  const uint32_t ink = td.textColor();
  int n = 0;
  for (int y = std::max(0, int(b.y)); y < std::min(600, int(b.y + b.h)); ++y)
    for (int x = std::max(0, int(b.x)); x < std::min(900, int(b.x + b.w)); ++x) {
      const uint32_t p = s.at(x, y);
      bool near = true;
      for (int k = 0; k < 24; k += 8) near = near && std::abs(int((p >> k) & 255) - int((ink >> k) & 255)) < 48;
      n += near;
    }
  return n;
}

// The hexagram's remark sends the player for the mask long before the sewer
// door's gas, and the reason it gives for the uniform is what walking in the
// wet suit costs.
TEST(StoryRoute4, TheHexagramRemarkShowsTheWayToTheGasMaskAndWhyTheUniform) {
  Route4 h;
  h.enter();
  Ctx& c = h.ctx();
  Render r(h.host);
  h.go(44, 1);
  TextField* td = h.screen()->text("td");
  ASSERT_TRUE(td);
  const int blank = inkOf(shoot(r), *td);
  h.tap();
  ASSERT_TRUE(h.running(7));
  auto typed = [&](const char* words) {
    return [&c, td, words] { return c.plot.zt == 1 && td->text().find(words) != std::string::npos; };
  };
  ASSERT_TRUE(playThrough(h, 1, typed("防毒面具")));
  ASSERT_TRUE(h.running(7)) << "no line of the remark names the gas mask";
  EXPECT_NE(td->text().find("应急物资柜"), std::string::npos) << td->text();
  EXPECT_GT(inkOf(shoot(r), *td), blank + 200) << "the line about the mask is not drawn";
  ASSERT_TRUE(playThrough(h, 1, typed("体力")));
  ASSERT_TRUE(h.running(7)) << "the remark gives the uniform no reason";
  EXPECT_GT(inkOf(shoot(r), *td), blank + 200);
  h.finish(r, "route4 hexagram");
  // without the uniform every room costs the heavier rate the remark speaks of
  ASSERT_EQ(c.plot.dress[4], 0);
  const double before = c.plot.power[4];
  h.go(46, 1);
  EXPECT_NEAR(before - c.plot.power[4], 0.4, 1e-9);
}

// Beside the sewer door of the biochemical lab, where the gas comes out, a
// blue mandatory sign shows the gas mask.
TEST(StoryRoute4, TheSewerDoorOfTheLabShowsTheGasMaskSign) {
  Route4 h;
  h.enter();
  Render r(h.host);
  h.go(118, 2);
  ASSERT_TRUE(h.ctx().play->room().cameraLayer()->find("d133"));
  const Shot s = shoot(r);
  int blue = 0;
  for (int y = 60; y < 440; ++y)
    for (int x = 10; x < 595; ++x) {
      const uint32_t p = s.at(x, y);
      const int cr = int(p >> 16 & 255), cg = int(p >> 8 & 255), cb = int(p & 255);
      blue += cb > 120 && cb > cr + 70 && cb > cg + 30;
    }
  EXPECT_GT(blue, 150) << "no mask sign by door 133";
}

TEST(StoryRoute4, TheStaffOfficeTheMachinesAndLeavingTheTable) {
  Route4 h;
  h.enter();
  Ctx& c = h.ctx();
  Render r(h.host);
  h.go(46, 1);
  h.tap();
  ASSERT_TRUE(h.running(18));
  h.finish(r, "route4 card reader");
  EXPECT_EQ(c.room.cam, 12);
  h.go(46, 8);
  h.tap();
  ASSERT_TRUE(h.running(15));
  h.finish(r, "route4 gaming machine");
  // after the decision to gamble, the arrow away from the table asks first
  h.scene().done[17] = 1;
  Clip* fx = h.screen()->clip("fx");
  ASSERT_TRUE(fx);
  Point p{-1, -1};
  const Rect b = fx->getBounds();
  for (double y = b.y; y < b.y + b.h && p.x < 0; y += 4)
    for (double x = b.x; x < b.x + b.w; x += 4)
      if (fx->hitTestPoint(x, y, true)) {
        p = {x, y};
        break;
      }
  ASSERT_GE(p.x, 0) << "no arrow in view 8";
  h.tap(p.x, p.y);
  ASSERT_TRUE(h.running(21));
  ASSERT_TRUE(playThrough(h, 2));  // play on
  EXPECT_EQ(c.room.cam, 8);
  EXPECT_FALSE(h.scene().done[22]);
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  h.tap(p.x, p.y);
  ASSERT_TRUE(h.running(21));
  h.finish(r, "route4 leaving the table");
  EXPECT_EQ(c.room.cam, 4);
  EXPECT_EQ(h.scene().done[22], 1);
}

// The card table's new-game button: refused before the stock game, the
// decision to gamble once, then the table deals; refused again once the
// gambling is over.
TEST(StoryRoute4, TheCardTableWaitsForTheStockGameAndClosesAfterTheGambling) {
  Route4 h;
  h.enter();
  Ctx& c = h.ctx();
  Render r(h.host);
  h.scene().done[15] = 1;  // the machines have been seen
  h.go(46, 8);
  if (!c.play->room().cameraLayer()->find("m26/b_newGame")) GTEST_SKIP() << "no card table in this build";
  auto* table = dynamic_cast<_26_Poker*>(c.play->miti()[26].get());
  ASSERT_TRUE(table);
  ASSERT_EQ(h.miti(7).zt, 0);
  h.click("m26/b_newGame");
  ASSERT_TRUE(h.running(16));
  h.finish(r, "route4 refusal before the stock game");
  EXPECT_EQ(table->gameState(), _26_Poker::INIT) << "the refusal dealt no game";
  h.miti(7).zt = 1;  // the stock game has been played
  h.click("m26/b_newGame");
  ASSERT_TRUE(h.running(17));
  h.finish(r, "route4 the decision to gamble");
  EXPECT_EQ(table->gameState(), _26_Poker::INIT);
  h.click("m26/b_newGame");
  EXPECT_EQ(c.plot.now_plot, -1);
  EXPECT_TRUE(table->dealing() || table->gameState() != _26_Poker::INIT) << "the table deals";
  // the hand played out: stand, and the dealer finishes
  Clip* layer = c.play->room().cameraLayer();
  for (int i = 0; i < 40 && !layer->find("m26/b_newGame")->visible; ++i) {
    h.until([&] { return !table->dealing(); }, 400);
    if (layer->find("m26/b_end")->visible) h.click("m26/b_end");
  }
  h.scene().done[22] = 1;  // the gambling is over
  {
    ASSERT_TRUE(c.play->room().cameraLayer()->find("m26/b_newGame")->visible);
    h.click("m26/b_newGame");
    ASSERT_TRUE(h.running(16));
    EXPECT_NE(std::find(h.scene().note.begin(), h.scene().note.end(),
                        nlohmann::json::array({4, "赌局已经结束了。见好就收，这是最后一条规矩。"})),
              h.scene().note.end());
    h.finish(r, "route4 refusal after the gambling");
  }
}

TEST(StoryRoute4, TheRailsAskEveryTimeAndGivingUpLeavesThePlayerOnThePlatform) {
  Route4 h;
  h.enter();
  Ctx& c = h.ctx();
  Render r(h.host);
  h.go(123, 2);
  for (int i = 0; i < 2; ++i) {
    h.click("d163");
    ASSERT_TRUE(h.running(13));
    // the rails are shown the first time only
    const bool intro = std::find(h.scene().note.begin(), h.scene().note.end(),
                                 nlohmann::json::array({"sound", "电流"})) != h.scene().note.end();
    EXPECT_EQ(intro, i == 0);
    h.finish(r, "route4 rails declined", 2);
    EXPECT_EQ(c.room.room, 123);
    EXPECT_EQ(c.line.now_ending, -1);
  }
}

// Reads the screen left after the play: the ending's class decides it.
struct EndingCase {
  const char* name;
  int ending;
  double screen;     // Game's screen state: 2 endings page, 3 credits, 4 score screen
  const char* last;    // the last picture before the screen goes black, "" when portraits close it
  int speaker;         // a key moment on the way: the first line of this speaker
};

class Route4Ending : public ::testing::TestWithParam<EndingCase> {};

TEST_P(Route4Ending, EachEndingIsReachedAndHandsOverByItsClass) {
  const EndingCase& k = GetParam();
  Route4 h;
  h.enter();
  Ctx& c = h.ctx();
  Render r(h.host);
  c.sl.s0().set("ID", "测试员");
  c.play->items()[17]->gt();  // something in the bag
  if (k.ending == 25) {
    h.go(123, 2);
    h.click("d163");
    ASSERT_TRUE(h.running(13));
    ASSERT_TRUE(playThrough(h, 1, [&] { return h.running(14); }));
  } else {
    if (k.ending == 33) c.play->items()[59]->gt();
    h.go(118, 2);
    ASSERT_EQ(c.play->door().d[133].state, 2);  // bolted on this side: the click draws the bolt
    h.click("d133");
    ASSERT_TRUE(h.running(9));
    ASSERT_TRUE(playThrough(h, 1, [&] { return h.scene().now_module != 9; }));
    EXPECT_EQ(c.room.room, 153);
    EXPECT_EQ(c.play->door().d[133].state, 12);
    EXPECT_EQ(c.play->door().d[134].state, 12);
    EXPECT_EQ(h.miti(13).zt, 1) << "the gas was released";
    if (k.ending == 33) {
      ASSERT_TRUE(h.running(11));
      h.finish(r, "route4 the mask");
      EXPECT_EQ(c.play->wpl().placeOf(59), -1) << "the spent mask is thrown away";
      EXPECT_EQ(c.play->wpl().placeOf(17), 0);
      h.go(152, 1);
      h.tap();
      ASSERT_TRUE(h.running(12));
    } else {
      ASSERT_TRUE(h.running(10));
      ASSERT_TRUE(playThrough(h, 1, [&] { return c.room.room == 47; }));
      EXPECT_EQ(c.room.cam, 3) << "the waking is in the president's office";
      EXPECT_EQ(c.play->wpl().placeOf(17), -1) << "the bag is taken";
      for (int d : {81, 82, 37, 38}) EXPECT_EQ(c.play->door().d[size_t(d)].state, 1) << d;
    }
  }
  // a key moment of the sequence, the speaker's words on the story line
  Plot& s = h.scene();
  ASSERT_TRUE(playThrough(h, 1, [&] {
    const nlohmann::json* l = s.lineAt(s.num);
    return c.plot.zt == 1 && l && l->is_array() && l->size() == 2 && (*l)[0] == k.speaker;
  }));
  ASSERT_EQ(c.plot.now_plot, 40);
  r.draw();
  r.keep(std::string("route4 moment ") + k.name);
  EXPECT_NE(h.td().find((*s.lineAt(s.num))[1].get<std::string>()), std::string::npos);
  // the ending's last picture (for 33 the meeting itself is the last), then the end of the play
  ASSERT_TRUE(playThrough(h, 1, [&] {
    const nlohmann::json* l = s.lineAt(s.num);
    return !*k.last || (c.plot.zt == 1 && l && *l == nlohmann::json::array({"pic", k.last}));
  }));
  ASSERT_EQ(c.plot.now_plot, 40);
  if (*k.last) {
    const Shot seen = shoot(r);
    r.keep(std::string("route4 last picture ") + k.name);
    EXPECT_GT(colours(seen, 22, 62, 856, 376), 8) << k.last << " is blank";
  }
  ASSERT_TRUE(playThrough(h, 1, [&] { return c.line.now_ending >= 0 && c.plot.zt == 1; }));
  EXPECT_EQ(c.line.now_ending, k.ending);
  r.draw();
  r.keep(std::string("route4 ending ") + k.name);
  ASSERT_TRUE(playThrough(h));
  EXPECT_FALSE(c.main.begin);
  EXPECT_EQ(c.game.zt, k.screen);
  EXPECT_EQ(h.endingGot(k.ending), 1);
}

INSTANTIATE_TEST_SUITE_P(Endings, Route4Ending,
                         ::testing::Values(EndingCase{"33 regular close", 33, 3, "", 5},
                                           EndingCase{"25 the rails", 25, 2, "铁轨火花", 4},
                                           EndingCase{"21 the dream", 21, 4, "铭牌", 8}),
                         [](const auto& i) { return std::to_string(i.param.ending); });

// Every picture the chapter names is drawn: a frame of the story panel's
// picture clip, and not one flat colour.
TEST(StoryRoute4, EveryPictureTheChapterShowsIsDrawn) {
  Route4 h;
  h.enter();
  Render r(h.host);
  std::vector<std::string> labels;
  auto collect = [&](const Plot::Script& note) {
    for (const nlohmann::json& l : note)
      if (l.is_array() && l.size() > 1 && l[0] == "pic" && l[1].is_string()) {
        const std::string label = l[1].get<std::string>();
        if (label != "黑屏" && label != "白屏" && label != "clear" &&
            std::find(labels.begin(), labels.end(), label) == labels.end())
          labels.push_back(label);
      }
  };
  Plot::Script all;
  JG_4(all, "桑柘木");
  YW_4(all, true);
  collect(all);
  for (int m = 1; m <= 21; ++m) {
    h.scene().start(m, false);
    collect(h.scene().note);
    h.scene().end();
  }
  EXPECT_GE(labels.size(), 18u);
  Clip* jq = h.panel();
  jq->gotoAndStop(2);
  Clip* pic = jq->clip("pic");
  for (const std::string& label : labels) {
    SCOPED_TRACE(label);
    ASSERT_GT(pic->frameOfLabel(label), 0);
    pic->gotoAndStop(label);
    if (DisplayObject* cover = pic->child("black")) cover->alpha = 0;
    const Shot seen = shoot(r);
    r.keep("route4 picture " + label);
    EXPECT_GT(colours(seen, 22, 62, 856, 376), 8);
  }
}

// What route 4 finds already done when its photo is chosen, and the rule
// that lights the hexagram's first mark once room 117 has been visited.
TEST(StoryRoute4, TheRouteStartsWithTheSewerDoorsOpenTheLeverBoxSetAndTheBadgeHeld) {
  Route4 h;
  h.enter();
  Ctx& c = h.ctx();
  for (int d : {119, 120, 121, 122}) EXPECT_EQ(c.play->door().d[size_t(d)].state, 1) << d;
  EXPECT_EQ(h.miti(19).zt, 2);
  EXPECT_EQ(c.play->items()[80]->get, 1);
  const auto mark = [&] {
    const auto& a = h.miti(1).re_arr;
    return a.is_array() && !a.empty() && a[0] == 1;
  };
  h.miti(1).re_arr[0] = 0;  // the first star out
  h.host.frame();
  EXPECT_FALSE(mark());
  c.play->map().room[117] = 1;
  h.host.frame();
  EXPECT_TRUE(mark());
}

// Releases that must start nothing: the first row that holds decides, and a
// row's own conditions all count.
TEST(StoryRoute4, ARowStartsOnlyWhenAllItsConditionsHold) {
  Route4 h;
  h.enter();
  Ctx& c = h.ctx();
  // the coffin comes before the lift's refusal on the same release
  h.go(43, 2);
  h.click("d73");
  EXPECT_TRUE(h.running(1));
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  // the box while it is still closed (its first-look monologue, scene 4, already seen)
  c.play->plots()[4]->done[8] = 1;
  h.go(43, 3);
  h.look(25);
  EXPECT_EQ(c.plot.now_plot, -1);
  // the reservoir before the gas
  h.go(152, 1);
  h.tap();
  EXPECT_EQ(c.plot.now_plot, -1) << "module 12 waits for the mask's relief";
  // the lab door, locked from this side: a door that will not open starts nothing;
  // the click that draws its bolt opens it and the gas follows on the same release
  h.go(118, 2);
  c.play->door().d[133].state = 0;
  h.click("d133");
  EXPECT_EQ(c.plot.now_plot, -1) << h.scene().now_module;
  c.play->door().d[133].state = 2;
  h.click("d133");
  EXPECT_TRUE(h.running(9));
}

// The music: every start stops it, except the lift's refusal; the gas
// plays its danger cue and the locked door its sound, in that order.
TEST(StoryRoute4, ScenesStopTheMusicAndTheGasPlaysItsCuesInOrder) {
  Route4 h;
  h.enter();
  Ctx& c = h.ctx();
  h.go(43, 2);
  c.sounds.f_bgm("m_bgm");
  h.tap();
  ASSERT_TRUE(h.running(1));
  EXPECT_EQ(c.sounds.lastMusicKey(), "clear");
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  c.sounds.f_bgm("m_bgm");
  h.click("d73");
  ASSERT_TRUE(h.running(19));
  EXPECT_EQ(c.sounds.lastMusicKey(), "m_bgm");
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  c.play->items()[59]->gt();
  h.go(118, 2);
  c.play->door().d[133].state = 1;
  h.click("d133");
  ASSERT_TRUE(h.running(9));
  std::vector<std::string> music;
  ASSERT_TRUE(playThrough(h, 1, [&] {
    if (music.empty() || music.back() != c.sounds.lastMusicKey()) music.push_back(c.sounds.lastMusicKey());
    return h.scene().now_module != 9;
  }));
  EXPECT_EQ(music, (std::vector<std::string>{"clear", "m_危险2", "clear"}));
  const std::vector<std::string> effects = c.sounds.takeEffectKeys();
  EXPECT_NE(std::find(effects.begin(), effects.end(), "lock"), effects.end());
}

// The dream's waking recognises the girl only when the office computer's
// screen saver has been seen.
TEST(StoryRoute4, TheDreamNamesTheGirlOnlyAfterTheScreenSaverWasSeen) {
  Route4 h;
  h.enter();
  auto named = [&] {
    h.scene().start(10, false);
    const auto& note = h.scene().note;
    const bool n = std::find(note.begin(), note.end(), nlohmann::json::array({"知道名字", 7})) != note.end();
    h.scene().end();
    return n;
  };
  EXPECT_FALSE(named());
  h.go(46, 7);  // the screen saver is drawn
  EXPECT_TRUE(named());
}

TEST(StoryRoute4, NoChapterSceneStartsOnAnotherRoute) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  c.line.line_index = 3;
  c.play->plots()[0]->done[4] = 1;
  c.room = RoomFields{44, 4, 1, 1};
  c.play->room().turn();
  h.tap();
  EXPECT_EQ(c.plot.now_plot, -1);
  c.line.line_index = 4;
  c.play->plots()[0]->done[4] = 0;  // route 4 before its opening
  h.tap();
  EXPECT_EQ(c.plot.now_plot, -1);
  c.play->plots()[0]->done[4] = 1;
  h.tap();
  EXPECT_EQ(c.plot.now_plot, 40);
}

}  // namespace
}  // namespace qm::test
