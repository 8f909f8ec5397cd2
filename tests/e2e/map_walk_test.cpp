// Automatic walking in a real play: the path search over visited rooms and
// passable doors, the step-by-step walk with door passages and the instant
// transfer behind the fade.
#include "tests/e2e/map_play.h"
#include "world/Move_Ai.h"

namespace qm::test {
namespace {

// On floor 3: 31 -(1/2)- 32 -(5/6)- 35, all open; 35 -(7/8)- 34 locked.
struct Restaurant : MapPlay {
  // The option is stored before any walk starts: false gives the instant transfer behind the fade,
  // true the step-by-step walk. Room 32 has to be among the visited rooms because the way from 31
  // to 35 runs through it.
  explicit Restaurant(bool showPath = false) {
    ctx().sl.s0().set("showPath", showPath);
    place(31, 1);
    visit({31, 32, 35});
  }
  // Searches without starting a walk, from the doors, rooms and party as they stand at the call,
  // so a test can change one of them and search again.
  PathSearch search(int from, int to) { return searchPath(door(), map(), ctx().plot.ranks, from, to); }
  // Opens the big map, chooses `room` and presses go.
  void walkTo(int room) {
    openByDoubleClick();
    // A failed ASSERT here leaves only this helper, not the calling test, whose own checks then
    // still run.
    ASSERT_TRUE(map().isOpen());
    click("map/mc/m" + std::to_string(room));
    ASSERT_EQ(map().target(), room);
    click("map/go");
  }
  std::string message() { return screen()->text("tt")->text(); }
};

TEST(MapWalk, WithoutShowPathTheFadeCarriesThePlayerThereInItsMiddle) {
  Restaurant p(false);
  p.walkTo(35);
  EXPECT_EQ(p.map().autoMove, 1);
  EXPECT_FALSE(p.map().isOpen());
  EXPECT_EQ(p.ctx().moveAi.zt, 1);
  EXPECT_EQ(p.ctx().main.zt, 3);
  EXPECT_FALSE(p.ctx().time.running());
  Clip* black = p.screen()->clip("black");
  ASSERT_TRUE(black);
  // An even length gives the fade an exact middle frame, which the halving further down relies on.
  ASSERT_EQ(black->totalFrames() % 2, 0);
  int movedAt = -1;
  // The bound ends the loop if the walk never finishes; the checks after it then fail instead of
  // the test hanging.
  for (int i = 0; i < 60 && p.ctx().moveAi.zt != 0; ++i) {
    p.host.frame();
    // Keeps only the first frame on which the room differs from 31, so later frames can't
    // overwrite it.
    if (movedAt < 0 && p.ctx().room.room != 31) movedAt = black->currentFrame();
  }
  EXPECT_EQ(movedAt, black->totalFrames() / 2);
  EXPECT_EQ(p.ctx().moveAi.zt, 0);
  EXPECT_EQ(p.ctx().main.zt, 1);
  EXPECT_EQ(p.ctx().room.room, 35);
  EXPECT_EQ(p.ctx().room.floor, 3);
  EXPECT_EQ(p.ctx().room.cam, 1);
  EXPECT_EQ(p.screen()->clip("mc")->currentFrame(), 35);
  EXPECT_EQ(p.message(), "已抵达目的地。");
  EXPECT_TRUE(p.ctx().time.running());
  // no door was passed on the way
  EXPECT_EQ(p.door().zt[1], 0);
  EXPECT_EQ(p.door().zt[6], 0);
}

TEST(MapWalk, WithShowPathEachDoorIsCrossedWithItsPassage) {
  Restaurant p(true);
  p.walkTo(35);
  EXPECT_EQ(p.map().autoMove, 1);
  EXPECT_EQ(p.ctx().main.zt, 3);
  int passages = 0;
  bool inPassage = false, wasOne = false;
  for (int i = 0; i < 400 && p.ctx().moveAi.zt != 0; ++i) {
    p.host.frame();
    // A passage lasts several frames, so it is counted only where gd.zt leaves zero. The way 31,
    // 32, 35 crosses two doors and gives 2.
    if (p.ctx().gd.zt != 0 && !inPassage) ++passages;
    inPassage = p.ctx().gd.zt != 0;
    if (inPassage) {
      EXPECT_EQ(p.ctx().main.zt, 0);
      wasOne = true;
    } else if (p.ctx().moveAi.zt != 0) {
      EXPECT_EQ(p.ctx().main.zt, 3) << "between passages the walk keeps its state";
    }
  }
  EXPECT_TRUE(wasOne);
  EXPECT_EQ(passages, 2);
  EXPECT_EQ(p.ctx().moveAi.zt, 0);
  EXPECT_EQ(p.ctx().main.zt, 1);
  EXPECT_EQ(p.ctx().room.room, 35);
  EXPECT_EQ(p.message(), "已抵达目的地");
  EXPECT_TRUE(p.ctx().time.running());
  // Both sides of each crossed door are marked: 1 and 2 between 31 and 32, 5 and 6 between 32 and
  // 35.
  for (int side : {1, 2, 5, 6}) EXPECT_EQ(p.door().zt[size_t(side)], 1) << side;
}

TEST(MapWalk, AOneStepWalkTurnsToTheDoorCrossesItAndArrivesOnTheNextTick) {
  Restaurant p(true);
  // side 1 is seen from view 2 of room 31; the player stands in view 1
  Move_Ai walk(p.ctx(), 31, 32, p.ctx().play->room(), p.door(), p.map());
  ASSERT_TRUE(walk.path().found());
  EXPECT_EQ(walk.path().nodes.size(), 2u);
  // One delay is run at a time so that the turn and the crossing can be checked apart.
  p.host.stage.runTimersFor(Move_Ai::kDelay);
  EXPECT_EQ(p.ctx().room.cam, 2) << "turned to the door first";
  EXPECT_EQ(p.ctx().gd.zt, 0);
  p.host.stage.runTimersFor(Move_Ai::kDelay);
  EXPECT_NE(p.ctx().gd.zt, 0) << "then crossed it";
  // The passage is played out in frames, and the walk's timer is run on only after it ends.
  ASSERT_TRUE(p.until([&] { return p.ctx().gd.zt == 0; }, 60));
  EXPECT_EQ(p.ctx().room.room, 32);
  EXPECT_EQ(p.ctx().main.zt, 3);
  p.host.stage.runTimersFor(2 * Move_Ai::kDelay);
  EXPECT_EQ(p.ctx().main.zt, 1);
  EXPECT_EQ(p.message(), "已抵达目的地");
}

TEST(MapWalk, ATargetBehindARoomNeverVisitedIsNotReached) {
  Restaurant p(false);
  p.map().room[32] = 0;
  EXPECT_FALSE(p.search(31, 35).found());
  // going the other way, the unvisited start is reached: it is never expanded
  p.map().room[31] = 0;
  p.map().room[32] = 1;
  EXPECT_TRUE(p.search(31, 35).found());
  // Back to the first setup, with 32 unvisited: 35 can still be chosen on the map, but no path
  // leads to it.
  p.map().room[31] = 1;
  p.map().room[32] = 0;
  p.walkTo(35);
  EXPECT_EQ(p.map().autoMove, 1) << "counted though there is no path";
  EXPECT_EQ(p.ctx().moveAi.zt, 0);
  EXPECT_EQ(p.ctx().main.zt, 1);
  EXPECT_EQ(p.ctx().main.t_t, 1);
  EXPECT_EQ(p.ctx().room.room, 31);
  EXPECT_EQ(p.message(), "无法传送到该区域，路径中存在阻碍或重要剧情。");
  EXPECT_TRUE(p.ctx().time.running());
  // the message stays through the next release
  p.click("mc");
  EXPECT_EQ(p.message(), "无法传送到该区域，路径中存在阻碍或重要剧情。");
}

TEST(MapWalk, PassabilityReadsTheSideInTheRoomNearerTheStart) {
  // 31 -> 32 through door 1/2: side 1 lies in 31, side 2 in 32
  struct Case {
    int side1, side2;
    bool found;
  };
  // The pairs 1, 0 and 0, 1 settle it: the way is found in the first and not in the second, so
  // side 2 has no say.
  const Case cases[] = {{1, 1, true}, {1, 0, true}, {0, 1, false}, {0, 0, false}, {1, 4, true}, {3, 1, false}};
  Restaurant p(false);
  for (const Case& c : cases) {
    SCOPED_TRACE("side 1 state " + std::to_string(c.side1) + ", side 2 state " + std::to_string(c.side2));
    // Both sides are set for each case because all cases share one play and would otherwise
    // inherit the last states.
    p.setState({1}, c.side1);
    p.setState({2}, c.side2);
    PathSearch s = p.search(31, 32);
    EXPECT_EQ(s.found(), c.found);
    if (s.found()) {
      EXPECT_EQ(s.nodes[size_t(s.current)].side, 1);
    }
  }
}

TEST(MapWalk, AStoryBlockedRoomOrAnUnactivatedLetterStopsTheWay) {
  Restaurant p(false);
  EXPECT_TRUE(p.search(31, 35).found());
  p.map().plot[32] = 1;
  EXPECT_FALSE(p.search(31, 35).found());
  p.map().plot[32] = 0;
  // Side 5 is the one in room 32, the side read when going from 32 to 35.
  p.door().letter.push_back({0, "甲", {5}});
  EXPECT_FALSE(p.search(31, 35).found()) << "side 5 carries a letter not yet activated";
  p.door().letter.back().state = 1;
  EXPECT_TRUE(p.search(31, 35).found());
}

TEST(MapWalk, AnIdentityDoorIsPassableOnlyWithTheCardsCharacterInTheParty) {
  // 133 -(103/104, card 11 "S": character 1)- 132
  struct Case {
    int member;
    bool found;
  };
  const Case cases[] = {{0, false}, {1, true}, {3, false}, {2, false}};
  Restaurant p(false);
  p.visit({132, 133});
  for (const Case& c : cases) {
    SCOPED_TRACE("party member " + std::to_string(c.member));
    // The party is emptied before each case. Slot 0 is a filler, so a character's number is its
    // index; member 0 leaves nobody in the party.
    p.ctx().plot.ranks = {-1, 0, 0, 0, 0, 0, 0};
    if (c.member > 0) p.ctx().plot.ranks[size_t(c.member)] = 1;
    // Both sides must still be in state 6, or a door left open would let a case pass without the
    // card's character.
    ASSERT_EQ(p.door().d[103].state, 6);
    ASSERT_EQ(p.door().d[104].state, 6);
    PathSearch s = p.search(133, 132);
    EXPECT_EQ(s.found(), c.found);
    // the way into 132 crosses the card door from 133's side
    if (s.found()) {
      EXPECT_EQ(s.nodes[size_t(s.current)].side, 103);
    }
  }
}

TEST(MapWalk, TheInstantTransferRelocksIdentityDoorsAndPassesNone) {
  Restaurant p(false);
  p.visit({132, 133, 131});
  // Character 1 is in the party, as the card door between 132 and 133 asks.
  p.ctx().plot.ranks = {-1, 1, 0, 0, 0, 0, 0};
  p.place(131, 1);
  p.setState({104}, 1);  // left open by a card
  Move_Ai walk(p.ctx(), 131, 133, p.ctx().play->room(), p.door(), p.map());
  ASSERT_TRUE(walk.path().found());
  ASSERT_TRUE(p.until([&] { return p.ctx().moveAi.zt == 0; }, 60));
  EXPECT_EQ(p.ctx().room.room, 133);
  EXPECT_EQ(p.ctx().room.floor, -1);
  // Side 104 was set to 1 above, so 6 here shows that the transfer locked it again.
  EXPECT_EQ(p.door().d[104].state, 6);
  EXPECT_EQ(p.door().zt[103], 0) << "the transfer passes no door";
}

}  // namespace
}  // namespace qm::test
