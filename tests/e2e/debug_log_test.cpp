// The debug build's console and log: the console takes one command at a
// time, and `--debug` notes screens, scenes, door passages and store
// problems on stderr, while a normal run writes none of it.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/map_play.h"

namespace qm::test {
namespace {

bool has(const std::string& log, const std::string& line) { return log.find(line) != std::string::npos; }

TEST(DebugLog, LinesCarryTopicAndTimeStamp) {
  std::string got;
  double now = 12.5;
  DebugLog log([&](const std::string& l) { got = l; }, [&] { return now; });
  log.write("door", "side 3");
  EXPECT_EQ(got, "[debug 12.500] door: side 3");
  DebugLog quiet;
  EXPECT_FALSE(quiet.on());
  quiet.write("door", "side 3");  // no sink: nothing to call, nothing to crash
}

TEST(DebugLog, ADebugPlayNotesScreensScenesAndDoorPassages) {
  testing::internal::CaptureStderr();
  {
    Harness h(memoryHost(false, false, true));
    h.startNewGame();
    const int opening = h.ctx().plot.now_plot;
    ASSERT_GE(opening, 0);
    h.host.frame();
    h.ctx().play->plots()[size_t(opening)]->end();
    h.host.frames(2);
    h.storyOff();
    // room 1, view 3: pass the first open door of the room
    h.ctx().main.zt = 1;
    Door& door = h.ctx().play->door();
    int side = -1;
    for (int s = 1; s < Door::kSides && side < 0; ++s)
      if (door.d[size_t(s)].state == 1 && !door.d[size_t(s)].empty()) side = s;
    ASSERT_GT(side, 0);
    door.crossTheDoor(side);
    ASSERT_TRUE(h.until([&] { return h.ctx().gd.zt == 0; }, 200));
  }
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(has(log, "] store: kept in memory only")) << log;
  EXPECT_TRUE(has(log, "] screen: start screen -> ")) << log;
  EXPECT_TRUE(has(log, "] screen: front menu -> ")) << log;
  EXPECT_TRUE(has(log, "-> play")) << log;
  EXPECT_TRUE(has(log, "] scene: scene ")) << log;
  EXPECT_TRUE(has(log, " started")) << log;
  EXPECT_TRUE(has(log, " ended")) << log;
  EXPECT_TRUE(has(log, "] door: side ")) << log;
}

TEST(DebugLog, ANormalPlayWritesNoDebugLines) {
  testing::internal::CaptureStderr();
  {
    Harness h;
    h.startPlay();
  }
  EXPECT_FALSE(has(testing::internal::GetCapturedStderr(), "[debug"));
}

TEST(DebugLog, TheConsoleIsEmptiedAfterEachCommand) {
  testing::internal::CaptureStderr();
  Harness h(memoryHost(false, false, true));
  h.startPlay();
  TextField* field = h.screen()->text("t_gt");
  ASSERT_NE(field, nullptr);
  h.console("g84");
  EXPECT_EQ(field->text(), "");
  h.console("r03");  // typed after the first: read alone, not as "g84r03"
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(h.ctx().play->items()[84]->get, 1);
  EXPECT_EQ(h.ctx().plot.ranks[3], 1);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(has(log, "console: \"r03\"")) << log;
}

}  // namespace
}  // namespace qm::test
