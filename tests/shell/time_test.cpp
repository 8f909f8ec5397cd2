/*
 * Checks the play clock, which counts seconds into s from the stage's timers and splits them into
 * hours, minutes and seconds for three text fields. Counting happens between startTime and
 * stopTime, can be resumed, and is over for good after endTime.
 */
#include <gtest/gtest.h>

#include "assets/Library.h"
#include "runtime/Stage.h"
#include "shell/Time.h"

namespace qm {
namespace {

TEST(PlayClock, ShowsHoursMinutesSecondsWithLeadingZeros) {
  Library lib;
  ASSERT_TRUE(lib.loadText(R"({"symbols": {"Clock": {"layers": [
    {"name": "h", "text": "x"}, {"name": "m", "text": "x"}, {"name": "s", "text": "x"}]}}})", "t.json"));
  Stage stage(&lib);
  auto clip = stage.instantiate("Clock");
  Time t(stage);
  struct Case {
    int s;
    const char *h, *m, *sec;
  } cases[] = {{59, "00", "00", "59"}, {3600, "01", "00", "00"}, {3661, "01", "01", "01"}, {360000, "100", "00", "00"}};
  // 3661 is 1 h + 1 min + 1 s; 360000 is 100 h, which shows that two digits are a minimum and
  // hours do not wrap.
  for (auto& c : cases) {
    t.s = c.s;
    auto hms = t.showTime(clip.get());
    EXPECT_EQ(clip->text("h")->text(), c.h) << c.s;
    EXPECT_EQ(clip->text("m")->text(), c.m) << c.s;
    EXPECT_EQ(clip->text("s")->text(), c.sec) << c.s;
    EXPECT_EQ(hms[0] * 3600 + hms[1] * 60 + hms[2], c.s);
  }
}

TEST(PlayClock, CountsOnlyWhileRunning) {
  Stage stage(nullptr);
  Time t(stage);
  t.attach(nullptr);
  t.startTime();
  stage.runTimersFor(3000);
  t.stopTime();
  stage.runTimersFor(5000);
  t.startTime();
  stage.runTimersFor(1000);
  // 3 s and 1 s of running time; the 5 s between them passed while stopped.
  EXPECT_EQ(t.s, 4);
  t.endTime();
  t.startTime();  // ended: the tick no longer counts
  stage.runTimersFor(2000);
  EXPECT_EQ(t.s, 4);
}

}  // namespace
}  // namespace qm
