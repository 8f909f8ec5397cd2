// Where the window opens: the largest whole scale of 900 x 600 that fits the
// work area with its frame, and the kept place while it still fits a screen.
#include <gtest/gtest.h>

#include "app/WindowPlace.h"

namespace qm {
namespace {

// The frame adds 4 + 4 = 8 to the width and 32 + 4 = 36 to the height, so one 900 by 600 stage
// needs 908 by 636.
constexpr Decorations kFrame{4, 4, 32, 4};

TEST(WindowPlace, OpensAtTheLargestWholeScaleThatFitsTheWorkArea) {
  // In 2560 by 1413, scale 2 needs 1808 by 1236 and fits, while 3 would need 2708 by 1836. In 1024
  // by 564 not even scale 1 fits, so the height decides: 564 - 36 = 528, and 528 * 3 / 2 = 792.
  struct Case {
    const char* screen;
    ScreenBox work;
    int w, h;
  } cases[] = {
      {"3840 x 2160 with a panel", {0, 0, 3840, 2112}, 2700, 1800},
      {"2560 x 1440", {0, 27, 2560, 1413}, 1800, 1200},
      {"1920 x 1080: twice is too tall", {0, 0, 1920, 1040}, 900, 600},
      {"exactly one stage and its frame", {0, 0, 908, 636}, 900, 600},
      {"1024 x 600: the largest 3:2 that fits", {0, 0, 1024, 564}, 792, 528},
      {"a second screen to the right", {1920, 0, 2560, 1440}, 1800, 1200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    const ScreenBox b = chooseWindowPlace(c.work, kFrame, {c.work}, std::nullopt);
    EXPECT_EQ(b.w, c.w);
    EXPECT_EQ(b.h, c.h);
    EXPECT_EQ(b.w * 2, b.h * 3) << "the stage's shape";
    // frame and all inside the work area, centred
    EXPECT_GE(b.x - kFrame.left, c.work.x);
    EXPECT_GE(b.y - kFrame.top, c.work.y);
    EXPECT_LE(b.x + b.w + kFrame.right, c.work.x + c.work.w);
    EXPECT_LE(b.y + b.h + kFrame.bottom, c.work.y + c.work.h);
    // One unit of difference is allowed because an odd remainder cannot be halved evenly.
    const int leftGap = b.x - kFrame.left - c.work.x, rightGap = c.work.x + c.work.w - (b.x + b.w + kFrame.right);
    EXPECT_LE(std::abs(leftGap - rightGap), 1);
  }
}

TEST(WindowPlace, TheKeptPlaceComesBackOnlyWhileItFitsAScreen) {
  // The screens share the edge x = 1920, so a window from 1500 to 2500 touches both but lies
  // within neither.
  const ScreenBox left{0, 0, 1920, 1040}, right{1920, 0, 2560, 1440};
  struct Case {
    const char* what;
    ScreenBox kept;
    bool restored;
  } cases[] = {
      {"on the first screen", {100, 80, 1000, 667}, true},
      {"on the second screen", {2100, 100, 1800, 1200}, true},
      {"across the two screens", {1500, 100, 1000, 667}, false},
      {"off every screen (a screen was unplugged)", {5000, 100, 900, 600}, false},
      {"its title bar above the top", {100, 10, 900, 600}, false},
      {"too small to play in", {100, 100, 120, 80}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScreenBox b = chooseWindowPlace(left, kFrame, {left, right}, c.kept);
    EXPECT_EQ(b == c.kept, c.restored);
    if (!c.restored) {
      // A refused place must leave no trace: the result equals that for no kept place at all.
      EXPECT_EQ(b, chooseWindowPlace(left, kFrame, {left, right}, std::nullopt));
    }
  }
}

TEST(WindowPlace, TheProfileFieldReadsBackAndRefusesWhatIsNotAPlace) {
  // A negative x reads back too; whether a place fits a screen is for chooseWindowPlace to decide.
  const ScreenBox b{-20, 40, 1800, 1200};
  EXPECT_EQ(windowPlaceFrom(windowPlaceValue(b)), b);
  // The last array holds four numbers, but 1e300 lies far beyond the range of int.
  for (const Value& bad : {Value(), Value("900x600"), Value::array({1, 2, 3}), Value::array({1, 2, 3, "4"}),
                           Value::array({1, 2, 3, 1e300})})
    EXPECT_FALSE(windowPlaceFrom(bad)) << bad.dump();
}

}  // namespace
}  // namespace qm
