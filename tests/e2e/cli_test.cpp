// The program as outside checks use it: options and headless scripts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/e2e/Harness.h"

namespace qm::test {
namespace {

std::string bin() {
  const char* b = std::getenv("QM_BIN");
  return b ? b : "build/quillmere";
}

struct CliRun {
  int code;
  std::string out;
};

CliRun run(const std::string& args) {
  std::string cmd = bin() + " " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int st = pclose(p);
  return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, out};
}

std::string writeScript(const std::string& dir, const std::string& text) {
  std::string path = dir + "/s.txt";
  std::ofstream(path) << text;
  return path;
}

TEST(Cli, HelpVersionAndBadOptions) {
  CliRun help = run("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("--headless"), std::string::npos);
  CliRun ver = run("--version");
  EXPECT_EQ(ver.code, 0);
  EXPECT_EQ(ver.out.rfind("quillmere ", 0), 0u);
  CliRun bad = run("--nonsense");
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.out.find("--nonsense"), std::string::npos);
}

TEST(Cli, ABadLineOrAMissingPathStopsWithCode2AndTheLineNumber) {
  TempDir d;
  struct Case {
    const char* script;
    const char* line;
  } cases[] = {
      {"frames 2\nfly away\n", "line 2"},
      {"# comment\n\nclick 10\n", "line 3"},
      {"frames 1\nclick-on /mc/nothing_here\n", "line 2"},
      {"key space\n", "line 1"},
  };
  for (auto& c : cases) {
    std::string s = writeScript(d.path, c.script);
    CliRun r = run("--headless --data-dir " + d.path + " --script " + s);
    EXPECT_EQ(r.code, 2) << c.script;
    EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out;
  }
}

TEST(Cli, ScriptFromStartToMenuEndsOnTheMenuWithItsMusic) {
  TempDir d;
  std::string s = writeScript(d.path,
                              "click-on /mc/t_chinese\n"
                              "click-on /mc\n"
                              "frames 140\n"
                              "click-on mc/ok\n"
                              "wait 20000\n"
                              "screenshot " + d.path + "/menu.png\n"
                              "tree " + d.path + "/tree.json\n"
                              "dump " + d.path + "/dump.json\n");
  CliRun r = run("--headless --data-dir " + d.path + " --seed 7 --script " + s);
  ASSERT_EQ(r.code, 0) << r.out;
  std::ifstream f(d.path + "/dump.json");
  auto dump = nlohmann::json::parse(f);
  EXPECT_EQ(dump["game"]["zt"], 0);
  EXPECT_EQ(dump["sound"]["music"], "m_menu");
  EXPECT_EQ(dump["slots"].size(), 18u);
  EXPECT_TRUE(dump["profile"].contains("ID"));
  std::ifstream t(d.path + "/tree.json");
  auto tree = nlohmann::json::parse(t);
  bool menuText = false;
  for (auto& n : tree)
    if (n.value("text", "") == "新的游戏") menuText = true;
  EXPECT_TRUE(menuText);
  std::ifstream png(d.path + "/menu.png", std::ios::binary);
  char sig[8] = {};
  png.read(sig, 8);
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

}  // namespace
}  // namespace qm::test
