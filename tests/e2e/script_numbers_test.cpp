// Numbers in automation scripts: finite and within the stated bounds, or
// the run stops with exit code 2 at that line.
#include "render/Renderer.h"
#include "tests/e2e/Harness.h"

namespace qm::test {
namespace {

TEST(ScriptNumbers, NonFiniteAndOutOfRangeNumbersStopTheRunAtTheirLine) {
  const char* bad[] = {"frames 1e20", "frames nan",  "frames inf",   "frames -1",     "frames 2.5",
                       "frames 1000001", "wait nan",  "wait inf",     "wait 1e300",    "wait -1",
                       "wait 3600001", "click nan nan", "click inf 0", "click 1e300 5", "move 0 -1e9",
                       "press 0x10 5", "release 1e-400 5"};
  Harness h;
  SoftwareCanvas canvas(h.host.assetsDir);
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    const uint64_t before = h.host.stage.frameCount();
    ScriptResult r = runScript(h.host, canvas, std::string("frames 1\n") + line + "\nframes 5\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.message.find("line 2"), std::string::npos) << r.message;
    EXPECT_EQ(h.host.stage.frameCount(), before + 1);  // nothing ran from the bad line on
  }
}

TEST(ScriptNumbers, NumbersAtTheBoundsAreAccepted) {
  Harness h;
  SoftwareCanvas canvas(h.host.assetsDir);
  ScriptResult r = runScript(h.host, canvas, "frames 0\nwait 0\nmove 100000 -100000\nclick 5.5 1e2\nframes 3\nwait 100\n");
  EXPECT_EQ(r.exitCode, 0) << r.message;
  EXPECT_EQ(h.host.stage.frameCount(), 3u + 3u);  // 100 ms is three frames
}

}  // namespace
}  // namespace qm::test
