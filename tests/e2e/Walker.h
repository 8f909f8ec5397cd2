// A click-only walkthrough (tests/walkthrough/*.txt) played in process, line
// by line, so a test can look at the play before any line runs or stop at a
// comment of the walk and act from there.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Script.h"
#include "app/ScriptLine.h"
#include "render/Renderer.h"
#include "shell/History.h"
#include "tests/e2e/Harness.h"

namespace qm::test {

struct Walker {
  static HostOptions seeded() {
    HostOptions o = memoryHost();
    o.seed = 7;  // the seed the walkthrough tests run the binary with
    return o;
  }
  explicit Walker(const std::string& script) : h(seeded()), canvas(h.host.assetsDir) {
    std::ifstream in(std::string(QM_SOURCE_DIR "/tests/walkthrough/") + script);
    EXPECT_TRUE(in) << script;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  // Runs script text (one or more lines).
  void run(const std::string& text) {
    const ScriptResult r = runScript(h.host, canvas, text);
    ASSERT_EQ(r.exitCode, 0) << r.message;
  }
  // Runs the walk's lines up to the first comment line that starts with
  // `marker` (not run; "" runs to the end); `before` sees each line first.
  // False when the marker is not in the walk.
  bool runTo(const std::string& marker, const std::function<void(const std::string&)>& before = {}) {
    for (; next < lines.size(); ++next) {
      const std::string& l = lines[next];
      if (!marker.empty() && l.rfind("# " + marker, 0) == 0) return true;
      if (before) before(l);
      if (::testing::Test::HasFatalFailure()) return false;
      run(l);
      if (::testing::Test::HasFatalFailure()) return false;
    }
    return marker.empty();
  }
  // The message line and the story line as shown.
  std::string shown() {
    std::string s;
    for (const char* n : {"tt", "td"})
      if (TextField* t = h.screen() ? h.screen()->text(n) : nullptr) s += t->text() + "|";
    return s;
  }
  // Every line of the play's dialogue history so far, joined.
  std::string said() {
    std::string s;
    if (h.ctx().play)
      for (const HistoryEntry& e : h.ctx().play->history().entries()) s += e.text + "|";
    return s;
  }
  // Story lines moved on by clicks on the first line until the scene is over.
  void finishScene(int limit = 80) {
    for (int i = 0; i < limit && h.ctx().plot.now_plot != -1; ++i) run("click-on s1\nframes 12");
    ASSERT_EQ(h.ctx().plot.now_plot, -1) << "the scene did not end";
  }

  Harness h;
  SoftwareCanvas canvas;
  std::vector<std::string> lines;
  size_t next = 0;
};

}  // namespace qm::test
