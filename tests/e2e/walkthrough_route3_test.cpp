// Route 3's endings walked through the binary by clicks only, from a new
// game in a fresh data directory: the walk itself is test data under
// tests/walkthrough/; the steps through the ending are appended here, each
// followed by a dump, the display tree and a screenshot, so that the ending,
// the screen after it and the last picture can be read back.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/e2e/Harness.h"

namespace qm::test {
namespace {

int runBinary(const std::string& args, std::string& out) {
  const char* b = std::getenv("QM_BIN");
  const std::string cmd = std::string(b ? b : "build/quillmere") + " " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  const int st = pclose(p);
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

nlohmann::json readJson(const std::string& file) {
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

void PrintTo(const Walk& w, std::ostream* os) { *os << w.script; }

class Route3Walk : public ::testing::TestWithParam<Walk> {};

TEST_P(Route3Walk, ClicksFromANewGameReachTheEnding) {
  const Walk& w = GetParam();
  TempDir d;
  std::ifstream in(std::string("tests/walkthrough/") + w.script);
  ASSERT_TRUE(in) << w.script;
  std::stringstream text;
  text << in.rdbuf();
  for (int k = 0; k < w.steps; ++k)
    text << "click-on s1\nframes 12\ndump " << d.path << "/" << k << ".json\ntree " << d.path << "/" << k
         << ".tree.json\nscreenshot " << d.path << "/" << k << ".png\n";
  const std::string file = d.path + "/walk.txt";
  std::ofstream(file) << text.str();
  std::string out;
  ASSERT_EQ(runBinary("--headless --data-dir " + d.path + "/data --seed 7 --script " + file, out), 0) << out;

  // the step that shows the ending's record, and the last step before it that shows its last picture
  // uncovered (faded in, and the black screen not yet over it)
  int reached = -1;
  for (int k = 0; k < w.steps && reached < 0; ++k)
    if (readJson(d.path + "/" + std::to_string(k) + ".json")["line"]["now_ending"] == w.ending) reached = k;
  ASSERT_GT(reached, 0) << "ending " << w.ending << " was never reached";
  int shown = -1;
  for (int k = reached; k >= 0; --k) {
    bool on = false, covered = false;
    for (const auto& o : readJson(d.path + "/" + std::to_string(k) + ".tree.json")) {
      if (o["path"] == "/mc/mc/jq/pic") on = o["visible"] == true && o["label"] == w.last && o["frame"].get<int>() > 1;
      if (o["path"] == "/mc/mc/jq/black") covered = o["visible"] == true && o["alpha"].get<double>() > 0.05;
    }
    on = on && !covered;
    if (on) {
      shown = k;
      break;
    }
  }
  ASSERT_GE(shown, 0) << "the last picture " << w.last << " was never shown";
  const std::string lastShot = d.path + "/" + std::to_string(shown) + ".png";
  ASSERT_TRUE(std::filesystem::exists(lastShot));
  if (const char* dir = std::getenv("QM_SHOTS"))
    std::filesystem::copy_file(lastShot, std::string(dir) + "/route3 walk last picture " + std::to_string(w.ending) + ".png",
                               std::filesystem::copy_options::overwrite_existing);

  // the play is over: the screen its class calls for, and the profile has the ending
  const auto after = readJson(d.path + "/" + std::to_string(w.steps - 1) + ".json");
  EXPECT_EQ(after["game"]["zt"], w.screen);
  EXPECT_EQ(after["main"]["begin"], false);
  EXPECT_EQ(after["line"]["index"], 3) << "route 3";
  const auto& got = after["profile"]["endingGot"];
  ASSERT_TRUE(got.is_array() && got.size() > size_t(w.ending));
  EXPECT_EQ(got[size_t(w.ending)], 1);
  for (size_t e = 0; e < got.size(); ++e) {
    if (int(e) != w.ending) {
      EXPECT_NE(got[e], 1) << "ending " << e << " recorded too";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, Route3Walk,
                         ::testing::Values(Walk{"route3_dream.txt", 20, 84, 4, "满桌空盘"},
                                           Walk{"route3_pool.txt", 26, 52, 2, "池底"},
                                           Walk{"route3_close.txt", 32, 54, 3, "红裙少女"}),
                         [](const auto& i) { return std::to_string(i.param.ending); });

}  // namespace
}  // namespace qm::test
