// The small map and the big map screen in a real play: opening and
// closing, paging floors, the door marks, flags, the walk choice and the
// objective's floor.
#include "juqing/StoryFields.h"
#include "shell/Notices.h"
#include "tests/e2e/Render.h"
#include "tests/e2e/map_play.h"
#include "world/Move_Ai.h"

namespace qm::test {
namespace {

TEST(MapScreen, ADoubleClickOnTheSmallMapOpensTheBigMapAndBackClosesIt) {
  MapPlay p;
  p.place(31, 1);
  EXPECT_EQ(p.small()->clip("mc")->currentFrame(), 3 + 4);
  EXPECT_EQ(p.small()->clip("mc")->clip("m31")->alpha, 1);
  p.click("s_map");
  EXPECT_EQ(p.ctx().main.zt, 1) << "one click only opens the double-click window";
  EXPECT_FALSE(p.map().isOpen());
  p.effects();
  p.click("s_map");
  EXPECT_EQ(p.ctx().main.zt, 7);
  ASSERT_TRUE(p.map().isOpen());
  EXPECT_TRUE(p.big()->visible);
  EXPECT_TRUE(p.played("on"));
  EXPECT_EQ(p.floorClip()->currentFrame(), 3 + 4);
  EXPECT_EQ(p.big()->text("t")->text(), "M3");
  EXPECT_EQ(p.big()->text("t_line")->text(), "游戏线路：" + p.ctx().plot.name[3] + "线");
  // the current room is red and pulses, its view marker shows
  Clip* here = p.floorClip()->clip("m31");
  EXPECT_EQ(here->clip("r")->colorTransform.rOff, 255);
  EXPECT_TRUE(here->clip("r")->isPlaying());
  EXPECT_EQ(here->child("c1")->alpha, 1);
  EXPECT_EQ(p.big()->clip("pic")->alpha, 1);
  EXPECT_EQ(p.big()->clip("pic")->clip("mc")->currentFrame(), 31) << "the preview shows the current room";
  EXPECT_EQ(p.ctx().room.room, 31) << "the preview leaves the place alone";
  p.click("map/back");
  EXPECT_EQ(p.ctx().main.zt, 1);
  EXPECT_FALSE(p.map().isOpen());
  EXPECT_TRUE(p.played("off"));
}

TEST(MapScreen, TheRouteLabelNamesTheTutorialAndTheCharactersRoutes) {
  MapPlay p;
  p.place(31, 1);
  struct Case {
    int route;
    std::string name;
  };
  const Case cases[] = {{0, "新手线"}, {1, ""}, {4, p.ctx().plot.name[4] + "线"}, {5, p.ctx().plot.name[5] + "线"},
                        {6, ""},      {9, "未知"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    p.ctx().line.line_index = c.route;
    p.ctx().main.zt = 1;
    p.map().f_map();
    EXPECT_EQ(p.big()->text("t_line")->text(), "游戏线路：" + c.name);
    p.map().f_map();
  }
}

TEST(MapScreen, PagingFloorsSkipsFloorZeroAndStopsAtBothEnds) {
  struct Case {
    int from;
    const char* button;
    int to;
    const char* label;
  };
  const Case cases[] = {
      {-1, "btn1", 1, "M1"}, {1, "btn2", -1, "M0"}, {-1, "btn2", -2, "M?"}, {-2, "btn2", -2, "M?"},
      {6, "btn1", 6, "M6"},  {5, "btn1", 6, "M6"},  {2, "btn2", 1, "M1"},
  };
  MapPlay p;
  p.place(31, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " from floor " + std::to_string(c.from));
    p.ctx().main.zt = 1;
    p.map().f_map();
    ASSERT_TRUE(p.map().isOpen());
    p.map().floor = c.from;
    p.map().mapShow(p.big(), true);
    p.click(std::string("map/") + c.button);
    EXPECT_EQ(p.map().floor, c.to);
    EXPECT_EQ(p.floorClip()->currentFrame(), c.to + 4);
    EXPECT_EQ(p.big()->text("t")->text(), c.label);
    p.click("map/back");
  }
}

TEST(MapScreen, ADoorMarkShowsOnceARoomOfEitherSideIsVisited) {
  MapPlay p;
  p.place(35, 1);
  // 31 and 32 share door 1/2 (one mark, d1); 33-32 door 3/4 (d3)
  auto opened = [&] {
    p.ctx().main.zt = 1;
    p.map().f_map();
    return p.floorClip();
  };
  p.map().room[32] = 0;
  Clip* f = opened();
  EXPECT_EQ(f->clip("d1")->alpha, 0);
  EXPECT_EQ(f->clip("d5")->alpha, 1) << "35 is visited: its door to 32 is seen";
  p.click("map/back");
  p.visit({31});
  f = opened();
  EXPECT_EQ(f->clip("d1")->alpha, 1);
  EXPECT_EQ(f->clip("d3")->alpha, 0);
  EXPECT_EQ(f->clip("d1")->currentFrame(), 2) << "open";
  EXPECT_EQ(f->clip("d7")->currentFrame(), 10 + 10) << "locked with key item 10";
  p.click("map/back");
  // a revealed plan shows every mark
  p.map().canshow1 = true;
  f = opened();
  EXPECT_EQ(f->clip("d3")->alpha, 1);
  EXPECT_EQ(f->clip("map")->alpha, 0.6);
  EXPECT_EQ(f->child("di")->alpha, 1);
}

TEST(MapScreen, TheEleventhFlagIsRefusedAndAClickOnAFlagRemovesIt) {
  MapPlay p;
  p.place(35, 1);
  p.ctx().main.zt = 1;
  p.map().f_map();
  Clip* window = p.big()->clip("window");
  ASSERT_TRUE(window);
  Rect w = window->getBounds();
  // no colour chosen: nothing is planted
  p.clickAt(w.x + 20, w.y + 30);
  EXPECT_TRUE(p.map().flag_f.empty());
  p.click("map/flag/c3");
  EXPECT_EQ(p.map().chosenColour(), 3);
  EXPECT_EQ(p.big()->clip("flag")->clip("c3")->currentFrame(), 2);
  for (int i = 0; i < 11; ++i) p.clickAt(w.x + 20 + 50 * i, w.y + 30);
  ASSERT_EQ(p.map().flag_f.size(), 10u);
  EXPECT_EQ(p.map().flag_c[0], 4) << "colour frame = colour + 1";
  EXPECT_EQ(p.map().flag_f[0], 3);
  EXPECT_DOUBLE_EQ(p.map().flag_y[0], 30 - 20);
  // a click on a planted flag takes it away
  auto first = p.map().flag_mc[0].lock();
  ASSERT_TRUE(first && first->parent());
  p.clickMiddle(first.get());
  EXPECT_EQ(p.map().flag_f.size(), 9u);
  EXPECT_FALSE(first->parent());
  // the same colour again unchooses it; with none chosen a click plants nothing
  p.click("map/flag/c3");
  EXPECT_EQ(p.map().chosenColour(), -1);
  EXPECT_EQ(p.big()->clip("flag")->clip("c3")->currentFrame(), 1);
  p.clickAt(w.x + 20, w.y + 200);
  EXPECT_EQ(p.map().flag_f.size(), 9u);
  // another floor shows none of them; back on this floor they return
  p.click("map/btn1");
  for (auto& f : p.map().flag_mc) EXPECT_FALSE(f.lock());
  p.click("map/btn2");
  int shown = 0;
  for (auto& f : p.map().flag_mc) shown += f.lock() ? 1 : 0;
  EXPECT_EQ(shown, 9);
}

// Each floor button's arrow points the way it goes: btn1 goes up a floor and
// is drawn ▲ (its triangle widest at the bottom), btn2 goes down, drawn ▼.
TEST(MapScreen, EachFloorButtonsArrowPointsTheWayItGoes) {
  MapPlay p;
  p.place(31, 1);
  p.map().f_map();
  ASSERT_TRUE(p.map().isOpen());
  Render r(p.host);
  r.draw();
  r.keep("map_floor_buttons");
  for (auto [button, up] : {std::pair{"btn1", true}, std::pair{"btn2", false}}) {
    SCOPED_TRACE(button);
    const Point c = p.big()->child(button)->localToGlobal({0, 0});  // the plate is centred on its origin
    const int cx = int(c.x), cy = int(c.y);
    // the arrow's brass in the band above the middle and in the band below
    const int above = r.count(cx - 7, cy - 5, 14, 4, 0xECD6A2, 40);
    const int below = r.count(cx - 7, cy + 1, 14, 4, 0xECD6A2, 40);
    ASSERT_GT(above + below, 10) << "the arrow is drawn";
    if (up) EXPECT_GT(below, above * 2) << "▲";
    else EXPECT_GT(above, below * 2) << "▼";
  }
}

// The average colour of a box of the last render.
struct Rgb {
  double r = 0, g = 0, b = 0;
};
Rgb average(const Render& r, Rect box) {
  Rgb sum;
  int n = 0;
  for (int y = int(box.y) + 2; y < int(box.y + box.h) - 2; ++y)
    for (int x = int(box.x) + 2; x < int(box.x + box.w) - 2; ++x, ++n) {
      const uint32_t p = r.pixel(x, y);
      sum.r += (p >> 16) & 0xFF, sum.g += (p >> 8) & 0xFF, sum.b += p & 0xFF;
    }
  return {sum.r / n, sum.g / n, sum.b / n};
}

// A room chosen on the big map is lit in gold until another click disarms
// `go`; the door and letter panels tell the chosen (or current) room's
// known doors and the letters on them, and a door mark its own door.
TEST(MapScreen, TheChosenRoomIsLitAndThePanelsTellItsDoorsAndLetters) {
  MapPlay p;
  p.place(35, 1);
  p.visit({31, 32, 33, 34});
  // a letter on a door of room 34 (the Baihu room of the restaurant)
  const auto& sides = p.door().r[34];
  ASSERT_FALSE(sides.empty());
  const int lettered = sides.front().side;
  p.door().letter.push_back({0, "★", {lettered}});
  p.ctx().main.zt = 1;
  p.map().f_map();
  Render r(p.host);
  TextField* lock = p.big()->text("t_lock");
  TextField* note = p.big()->text("t_note");
  // opening: the current room's doors are told at once
  EXPECT_NE(lock->text().find("扇门"), std::string::npos) << lock->text();
  Clip* room34 = p.floorClip()->clip("m34");
  p.host.frame();
  r.draw();
  const Rgb before = average(r, room34->getBounds());
  EXPECT_GT(before.g, before.r) << "visited rooms are green";

  p.clickMiddle(room34);
  ASSERT_EQ(p.map().target(), 34);
  EXPECT_EQ(p.big()->text("t_room")->text(), p.ctx().play->tables().title(34));
  EXPECT_EQ(room34->clip("r")->colorTransform.gOff, 0xC4) << "lit in gold";
  EXPECT_NE(lock->text().find("扇门："), std::string::npos) << lock->text();
  EXPECT_EQ(note->text(), "符号门状态：未激活 \n符号：★");
  p.host.frame();
  r.draw();
  r.keep("big-map-chosen-room");
  const Rgb chosen = average(r, room34->getBounds());
  EXPECT_GT(chosen.r, chosen.g + 10) << "the chosen room reads gold, not green";
  EXPECT_GT(chosen.g, chosen.b);
  // the panels are drawn: text pixels in the letter panel's colour
  Rect nb = note->getBounds();
  EXPECT_GT(r.count(int(nb.x), int(nb.y), int(nb.w), int(nb.h), 0xFF66FF, 40), 30);
  Rect lb = lock->getBounds();
  EXPECT_GT(r.count(int(lb.x), int(lb.y), int(lb.w), int(lb.h), lock->textColor(), 40), 30);

  // another room takes the light; the first is green again
  p.clickMiddle(p.floorClip()->clip("m31"));
  EXPECT_EQ(p.map().target(), 31);
  EXPECT_EQ(room34->clip("r")->colorTransform.gOff, 0xBB);
  EXPECT_EQ(note->text(), "没有符号门") << "room 31 has no lettered door";
  // a click on the current room disarms; it keeps its red
  p.clickMiddle(p.floorClip()->clip("m35"));
  EXPECT_EQ(p.map().target(), -1);
  EXPECT_EQ(p.floorClip()->clip("m31")->clip("r")->colorTransform.gOff, 0xBB);
  EXPECT_EQ(p.floorClip()->clip("m35")->clip("r")->colorTransform.rOff, 255);
  EXPECT_EQ(p.floorClip()->clip("m35")->clip("r")->colorTransform.gOff, 0);
}

// A door mark tells its own door, in the words of the lock.
TEST(MapScreen, ADoorMarkTellsItsLockAndLetter) {
  MapPlay p;
  p.place(35, 1);
  p.visit({31, 32});
  p.door().letter.push_back({1, "◆", {1}});
  p.ctx().main.zt = 1;
  p.map().f_map();
  struct Case {
    const char* mark;
    int state, key;
    std::string lock, note;
  } cases[] = {
      {"d1", 1, -1, "门锁状态：未上锁", "符号门状态：已激活 \n符号：◆"},
      {"d5", 0, 3, "门锁状态：锁定 \n解锁钥匙：3号钥匙", ""},
      {"d5", 3, -1, "门锁状态：异常", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mark) + " " + std::to_string(c.state));
    const int i = std::stoi(c.mark + 1);
    p.door().d[size_t(i)].state = c.state;
    p.door().d[size_t(i)].key = c.key;
    p.door().d[size_t(i + 1)].state = c.state;
    p.clickMiddle(p.floorClip()->clip(c.mark));
    EXPECT_EQ(p.big()->text("t_lock")->text(), c.lock);
    EXPECT_EQ(p.big()->text("t_note")->text(), c.note);
  }
}

TEST(MapScreen, OnlyAnotherVisitedRoomArmsGo) {
  MapPlay p;
  p.place(35, 1);
  p.visit({32});
  p.ctx().main.zt = 1;
  p.map().f_map();
  DisplayObject* glow = p.big()->clip("go")->child("mc");
  struct Case {
    const char* room;
    int target;
  };
  const Case cases[] = {{"m35", -1}, {"m31", -1}, {"m32", 32}, {"m36", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    p.clickMiddle(p.floorClip()->child(c.room));
    EXPECT_EQ(p.map().target(), c.target);
    EXPECT_DOUBLE_EQ(glow->alpha, c.target < 0 ? 0 : 0.6);
  }
}

TEST(MapScreen, OnTheTutorialRouteGoShowsTheNoticeAndStartsNothing) {
  MapPlay p;
  p.place(35, 1, 0);
  p.visit({32});
  p.ctx().main.zt = 1;
  p.map().f_map();
  p.click("map/mc/m32");
  ASSERT_EQ(p.map().target(), 32);
  p.click("map/go");
  EXPECT_TRUE(p.host.stage.find("/TipsUnAutoMove") || p.ctx().game.MC->child("TipsUnAutoMove"));
  EXPECT_EQ(p.map().autoMove, 0);
  EXPECT_EQ(p.map().walk(), nullptr);
  EXPECT_EQ(p.ctx().moveAi.zt, 0);
  EXPECT_EQ(p.ctx().main.zt, 7);
  EXPECT_EQ(p.ctx().room.room, 35);
}

TEST(MapScreen, ANewObjectiveWithAFloorOpensOnItOnce) {
  MapPlay p;
  p.place(35, 1);
  Aim& aim = story(p.ctx()).aim;
  aim.aim = 5;  // on floor 4, room 47
  aim.newAim = true;
  p.ctx().main.zt = 1;
  p.map().f_map();
  EXPECT_EQ(p.map().floor, 4);
  EXPECT_EQ(p.floorClip()->currentFrame(), 8);
  EXPECT_FALSE(aim.newAim);
  EXPECT_EQ(p.big()->text("t_aim")->text(), "当前任务：" + Aim::tt()[5].description);
  Clip* marked = p.floorClip()->clip("m47");
  EXPECT_EQ(marked->alpha, 1) << "the objective's room shows though never visited";
  EXPECT_EQ(marked->clip("r")->colorTransform.bOff, 255);
  p.click("map/back");
  p.ctx().main.zt = 1;
  p.map().f_map();
  EXPECT_EQ(p.map().floor, 3);
}

TEST(MapScreen, EnlargingDoublesThePlanAndCentresTheCurrentRoom) {
  MapPlay p;
  p.place(35, 1);
  p.ctx().main.zt = 1;
  p.map().f_map();
  Clip* f = p.floorClip();
  const double x0 = f->x, y0 = f->y;
  p.click("map/fd");
  EXPECT_TRUE(p.map().bigger);
  EXPECT_EQ(f->scaleX, 2);
  Rect w = p.big()->clip("window")->getBounds();
  Point c = p.middle(f->clip("m35"));
  EXPECT_NEAR(c.x, w.x + w.w / 2, f->clip("m35")->getBounds().w / 2 + 1);
  // a drag moves the plan and is not taken as a click
  p.host.stage.pointerPress(c.x, c.y);
  p.host.stage.pointerMove(c.x + 40, c.y + 10);
  p.host.frame();
  p.host.stage.pointerRelease(c.x + 40, c.y + 10);
  EXPECT_EQ(p.map().target(), -1);
  EXPECT_FALSE(p.map().drag);
  p.click("map/sx");
  EXPECT_FALSE(p.map().bigger);
  EXPECT_EQ(f->scaleX, 1);
  EXPECT_EQ(f->x, x0);
  EXPECT_EQ(f->y, y0);
}

}  // namespace
}  // namespace qm::test
