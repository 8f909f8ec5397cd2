// The click-only walkthroughs to the endings, run through the binary from a
// new game in a fresh data directory: the walk itself is test data under
// tests/walkthrough/; the steps through the ending are appended here, each
// followed by a dump, the display tree and a screenshot, so that the ending,
// the screen after it and the last picture can be read back.
//
// A line "# step <id> <words>" in a walk marks where a step of the hint book
// begins: the run dumps the state there, and the hint book must stand at
// that step, with three hints none of them empty, and its answer must name
// what the walk clicks next (it holds <words>).
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/Harness.h"

namespace qm::test::walkthrough {

inline int runBinary(const std::string& args, std::string& out) {
  const char* b = std::getenv("QM_BIN");
  const std::string cmd = std::string(b ? b : "build/quillmere") + " " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  const int st = pclose(p);
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

inline nlohmann::json readJson(const std::string& file) {
  std::ifstream f(file);
  return nlohmann::json::parse(f);
}

struct Walk {
  const char* script;  // under tests/walkthrough/
  int ending;
  int steps;           // story lines from the walk's last click to the screen after the ending
  double screen;       // Game's screen state after the play: 2 endings page, 3 credits, 4 score screen
  const char* last;    // the ending's last picture, as the story panel's picture label
};

inline void PrintTo(const Walk& w, std::ostream* os) { *os << w.script; }

struct StepMark {
  std::string id, words;
  int line = 0;  // in the walk
};

// The walk with a dump after each step marker; the markers in order.
inline std::string withStepDumps(std::istream& in, const std::string& dir, std::vector<StepMark>& marks) {
  std::string out, l;
  for (int n = 1; std::getline(in, l); ++n) {
    out += l + "\n";
    if (l.rfind("# step ", 0) != 0) continue;
    std::istringstream f(l.substr(7));
    StepMark m;
    m.line = n;
    f >> m.id;
    std::getline(f >> std::ws, m.words);
    out += "dump " + dir + "/step" + std::to_string(marks.size()) + ".json\n";
    marks.push_back(m);
  }
  return out;
}

inline void expectTheHintBookAtEachStep(const std::string& dir, const std::vector<StepMark>& marks, const char* script) {
  ASSERT_GE(marks.size(), 10u) << script << " marks its steps";
  for (size_t k = 0; k < marks.size(); ++k) {
    const StepMark& m = marks[k];
    SCOPED_TRACE(std::string(script) + ":" + std::to_string(m.line) + " step " + m.id);
    const auto d = readJson(dir + "/step" + std::to_string(k) + ".json");
    ASSERT_TRUE(d.contains("hint"));
    const auto& h = d["hint"];
    ASSERT_TRUE(h["step"].is_string()) << "the hint book has no hint here";
    EXPECT_EQ(h["step"], m.id);
    ASSERT_EQ(h["levels"].size(), 3u);
    for (const auto& level : h["levels"]) EXPECT_FALSE(level.get<std::string>().empty());
    EXPECT_NE(h["levels"][2].get<std::string>().find(m.words), std::string::npos)
        << "the answer does not name " << m.words << ": " << h["levels"][2].get<std::string>();
    EXPECT_EQ(h["answerUsed"], false) << "nobody asked";
  }
}

// Plays the walk and checks the ending, the screen that follows, the profile
// and the last picture; with QM_SHOTS set, keeps that picture's last frame
// before the black screen as "route<n> walk last picture <ending>.png".
inline void playToTheEnding(const Walk& w, int route) {
  TempDir d;
  std::ifstream in(std::string("tests/walkthrough/") + w.script);
  ASSERT_TRUE(in) << w.script;
  std::vector<StepMark> marks;
  std::stringstream text;
  text << withStepDumps(in, d.path, marks);
  for (int k = 0; k < w.steps; ++k)
    text << "click-on s1\nframes 12\ndump " << d.path << "/" << k << ".json\ntree " << d.path << "/" << k
         << ".tree.json\nscreenshot " << d.path << "/" << k << ".png\n";
  const std::string file = d.path + "/walk.txt";
  std::ofstream(file) << text.str();
  std::string out;
  ASSERT_EQ(runBinary("--headless --data-dir " + d.path + "/data --seed 7 --script " + file, out), 0) << out;
  expectTheHintBookAtEachStep(d.path, marks, w.script);

  // the step that shows the ending's record, and the last step before it that shows its last picture
  // uncovered (faded in, and the black screen not yet over it)
  int reached = -1;
  for (int k = 0; k < w.steps && reached < 0; ++k)
    if (readJson(d.path + "/" + std::to_string(k) + ".json")["line"]["now_ending"] == w.ending) reached = k;
  ASSERT_GT(reached, 0) << "ending " << w.ending << " was never reached";
  int shown = -1;
  for (int k = reached; k >= 0 && shown < 0; --k) {
    bool on = false, covered = false;
    for (const auto& o : readJson(d.path + "/" + std::to_string(k) + ".tree.json")) {
      if (o["path"] == "/mc/mc/jq/pic") on = o["visible"] == true && o["label"] == w.last && o["frame"].get<int>() > 1;
      if (o["path"] == "/mc/mc/jq/black") covered = o["visible"] == true && o["alpha"].get<double>() > 0.05;
    }
    if (on && !covered) shown = k;
  }
  ASSERT_GE(shown, 0) << "the last picture " << w.last << " was never shown";
  const std::string lastShot = d.path + "/" + std::to_string(shown) + ".png";
  ASSERT_TRUE(std::filesystem::exists(lastShot));
  if (const char* dir = std::getenv("QM_SHOTS"))
    std::filesystem::copy_file(lastShot, std::string(dir) + "/route" + std::to_string(route) + " walk last picture " + std::to_string(w.ending) + ".png",
                               std::filesystem::copy_options::overwrite_existing);

  // the play is over: the screen its class calls for, and the profile has the ending
  const auto after = readJson(d.path + "/" + std::to_string(w.steps - 1) + ".json");
  EXPECT_EQ(after["game"]["zt"], w.screen);
  EXPECT_EQ(after["main"]["begin"], false);
  EXPECT_EQ(after["line"]["index"], route) << "route " << route;
  const auto& got = after["profile"]["endingGot"];
  ASSERT_TRUE(got.is_array() && got.size() > size_t(w.ending));
  EXPECT_EQ(got[size_t(w.ending)], 1);
  for (size_t e = 0; e < got.size(); ++e) {
    if (int(e) != w.ending) {
      EXPECT_NE(got[e], 1) << "ending " << e << " recorded too";
    }
  }
}

}  // namespace qm::test::walkthrough
