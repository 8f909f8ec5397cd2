// A new game: the opening, the photo wall and the route openings.
#include "juqing/_0_Begin.h"
#include "tests/e2e/StoryPlay.h"
#include "world/Door.h"
#include "world/Room.h"

namespace qm::test {
namespace {

bool openingRegistered(StoryHarness& h) { return dynamic_cast<_0_Begin*>(h.ctx().play->plots()[0].get()); }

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

// The opening's lines that describe the meeting room stand over a picture of
// it, not over the panel's empty dark frame.
TEST(StoryOpening, TheMeetingRoomLinesShowTheMeetingRoom) {
  StoryHarness h;
  h.startNewGame();
  Ctx& c = h.ctx();
  Render canvas(h.host);
  bool seen = false;
  for (int i = 0; i < 40 && c.plot.now_plot == 0 && !seen; ++i) {
    if (!h.ready()) continue;
    if (h.td().find("长桌") != std::string::npos) {
      seen = true;
      Clip* pic = h.panel()->clip("pic");
      ASSERT_TRUE(pic);
      EXPECT_EQ(pic->currentLabel(), "会议室");
      EXPECT_GT(pic->currentFrame(), 1);
      ASSERT_TRUE(h.until([&] {
        DisplayObject* cover = pic->child("black");
        return !cover || cover->alpha < 0.05;
      }, 90)) << "the picture never faded in";
      canvas.draw();
      canvas.keep("opening meeting room");
      // the pale projector screen in the middle of the picture, where the empty frame is near black
      EXPECT_GT(canvas.count(380, 120, 140, 90, 0x8c908e, 40), 4000);
      break;
    }
    h.tap();
  }
  EXPECT_TRUE(seen) << "the meeting room was never described";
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
  Render canvas(h.host);
  ASSERT_TRUE(playThrough(h));    // the opening (module 7)
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  expectPlayScreenClear(h, canvas, "after the opening");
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
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  expectPlayScreenClear(h, canvas, "after the route opening");
  h.until([&] { return false; }, 60);  // and two seconds later
  expectPlayScreenClear(h, canvas, "a while later");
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

// The text of a script line a player reads: a narration, or a dialogue's words.
std::string spoken(const nlohmann::json& l) {
  if (l.is_string()) return l.get<std::string>();
  if (l.is_array() && l.size() > 1 && l[0].is_number() && l[1].is_string()) return l[1].get<std::string>();
  return "";
}

// What the route openings say about doors is what the door table says, at the
// moment it is said: the door lies in the room the player stands in, leads to
// the place named, and is closed or open as told.
TEST(StoryOpening, EveryDoorRemarkOfTheRouteOpeningsAgreesWithTheDoorTable) {
  struct Remark {
    int photo;
    const char* words;  // part of the line
    int side;           // the door side it speaks of
    const char* leadsTo;
    bool open;
  };
  const std::vector<Remark> remarks = {
      {4, "员工办公室的门锁着", 83, "员工办公室", false},
      {4, "北1号电梯的门也打不开", 71, "北1号电梯", false},
      {4, "会议室的门也锁着", 75, "会议室", false},
  };
  const std::vector<std::string> doorWords = {"门锁", "锁着", "锁上", "打不开", "虚掩", "开着", "敞开"};
  for (int photo : {3, 4, 5}) {
    SCOPED_TRACE("photo " + std::to_string(photo));
    StoryHarness h;
    h.startNewGame();
    Ctx& c = h.ctx();
    c.sl.s0().set("跳过片头", true);
    ASSERT_TRUE(playThrough(h));
    ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
    c.room = RoomFields{2, -2, 2, 2};
    c.play->room().turn();
    c.play->plots()[9]->done.assign(c.play->plots()[9]->done.size(), 1);
    clickPhoto(h, photo);
    Plot& opening = *c.play->plots()[0];
    std::vector<std::string> checked;
    for (const Remark& r : remarks) {
      if (r.photo != photo) continue;
      SCOPED_TRACE(r.words);
      ASSERT_TRUE(playThrough(h, 1, [&] {
        const nlohmann::json* l = opening.lineAt(opening.num);
        return c.plot.zt == 1 && l && spoken(*l).find(r.words) != std::string::npos;
      }));
      ASSERT_EQ(c.plot.now_plot, 0) << "the remark never came";
      const Door& door = c.play->door();
      const DoorRow& row = door.d[size_t(r.side)];
      EXPECT_EQ(door.d[size_t(Door::oddEvenNeighbour(r.side))].room, c.room.room) << "the door is not in this room";
      EXPECT_NE(c.play->tables().title(row.room).find(r.leadsTo), std::string::npos)
          << "door " << r.side << " leads to " << c.play->tables().title(row.room);
      EXPECT_EQ(row.state == 1, r.open) << "door " << r.side << " has lock state " << row.state;
      checked.push_back(spoken(*opening.lineAt(opening.num)));
    }
    ASSERT_TRUE(playThrough(h));
    // every line of the opening that speaks of a door's lock is one of those checked
    for (const nlohmann::json& l : opening.note) {
      const std::string text = spoken(l);
      for (const std::string& w : doorWords)
        if (text.find(w) != std::string::npos) {
          EXPECT_NE(std::find(checked.begin(), checked.end(), text), checked.end()) << "unchecked remark: " << text;
        }
    }
  }
}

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
