#include <gtest/gtest.h>

#include "runtime/Stage.h"
#include "shell/Gt.h"
#include "shell/ShuangJi.h"

namespace qm {
namespace {

TEST(ShuangJi, ASecondClickWithin275msIsADoubleClickAndLaterIsNot) {
  Stage stage(nullptr);
  ShuangJiFields f;
  {
    ShuangJi d(stage, f);
    stage.runTimersFor(250);
    EXPECT_EQ(f.zt, 1);  // a release now is the second click
  }
  f.zt = 0;
  ShuangJi d(stage, f);
  stage.runTimersFor(300);
  EXPECT_EQ(f.zt, 0);  // the window closed on the 11th tick
  EXPECT_FALSE(d.running());
}

TEST(ShuangJi, ATakenDoubleClickStopsTheWindowAndWaitsForTheReset) {
  Stage stage(nullptr);
  ShuangJiFields f;
  ShuangJi d(stage, f);
  stage.runTimersFor(100);
  f.zt = 2;  // a consumer took it
  stage.runTimersFor(25);
  EXPECT_FALSE(d.running());
  EXPECT_EQ(f.zt, 2);  // only the play controller puts it back to 0
}

TEST(Gt, CommandWordsAndNumbers) {
  using K = GtCommand::Kind;
  struct Case {
    const char* text;
    K kind;
    int number;
  } cases[] = {
      {"kj", K::FastOn, -1},  {"ukj", K::FastOff, -1}, {"g07", K::Give, 7},    {"g107", K::Give, 107},
      {"r04", K::Join, 4},    {"u04", K::Leave, 4},    {"g7", K::None, -1},    {"x07", K::None, -1},
      {"gab", K::None, -1},   {"", K::None, -1},
  };
  for (auto& c : cases) {
    GtCommand g = parseGtCommand(c.text);
    EXPECT_EQ(g.kind, c.kind) << c.text;
    EXPECT_EQ(g.number, c.number) << c.text;
  }
}

}  // namespace
}  // namespace qm
