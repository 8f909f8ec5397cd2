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


// The real program with --debug logs to stderr (the save file, screens, a
// new play's opening scene); without it, not a line.
TEST(Cli, DebugWritesItsLogToStderrAndOnlyThen) {
  const std::string script = "click-on /mc/t_chinese\nclick-on /mc\nframes 140\nclick-on mc/ok\nwait 20000\n"
                             "click-on t_newGame\nclick-on /mc/ID/ok\nframes 60\n";
  for (bool debug : {true, false}) {
    SCOPED_TRACE(debug);
    TempDir d;
    // the debug build has no notice: its script goes straight to the menu
    std::string s = writeScript(d.path, debug ? "click-on /mc/t_chinese\nclick-on /mc\nframes 30\nwait 20000\n"
                                                "click-on t_newGame\nclick-on /mc/ID/ok\nframes 60\n"
                                              : script);
    CliRun r = run(std::string("--headless ") + (debug ? "--debug " : "") + "--data-dir " + d.path + " --script " + s);
    ASSERT_EQ(r.code, 0) << r.out;
    if (!debug) {
      EXPECT_EQ(r.out.find("[debug"), std::string::npos) << r.out;
      continue;
    }
    for (const char* line : {"] store: saving to ", "] screen: start screen -> ", "-> play", "] scene: scene 0 module "})
      EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  }
}

nlohmann::json readDump(const std::string& file) {
  std::ifstream f(file);
  return nlohmann::json::parse(f);
}

TEST(Cli, ANewGameWaitsFortyFramesThenOpensWithTheStoryInTheMeetingRoom) {
  TempDir d;
  std::string s = writeScript(d.path,
                              "click-on /mc/t_chinese\n"
                              "click-on /mc\n"
                              "frames 140\n"
                              "click-on mc/ok\n"
                              "wait 20000\n"
                              "click-on t_newGame\n"
                              "click-on /mc/ID/t\n"
                              "text 林默\n"
                              "click-on /mc/ID/ok\n"
                              "frames 2\n"
                              "dump " + d.path + "/waiting.json\n"
                              "frames 40\n"
                              "dump " + d.path + "/play.json\n");
  CliRun r = run("--headless --data-dir " + d.path + " --script " + s);
  ASSERT_EQ(r.code, 0) << r.out;
  auto waiting = readDump(d.path + "/waiting.json");
  EXPECT_EQ(waiting["game"]["zt"], 1);
  EXPECT_EQ(waiting["main"]["begin"], false);
  EXPECT_EQ(waiting["main"]["zt"], 0);
  auto play = readDump(d.path + "/play.json");
  EXPECT_EQ(play["main"]["begin"], true);
  EXPECT_EQ(play["room"]["room"], 1);
  EXPECT_EQ(play["room"]["floor"], -2);
  EXPECT_EQ(play["room"]["cam"], 3);
  // The opening has the story panel: input belongs to the script.
  EXPECT_EQ(play["plot"]["now_plot"], 0);
  EXPECT_EQ(play["main"]["zt"], 0);
  EXPECT_EQ(play["profile"]["ID"], "林默");
}

TEST(Cli, AScriptPlaysThroughTheOpeningAndTurnsToTheProjectorWhereTheTutorialSpeaks) {
  TempDir d;
  std::string text =
      "click-on /mc/t_chinese\n"
      "click-on /mc\n"
      "frames 140\n"
      "click-on mc/ok\n"
      "wait 20000\n"
      "click-on t_newGame\n"
      "click-on /mc/ID/ok\n"
      "frames 45\n";
  // A release on the first choice line answers a choice and otherwise moves the script on.
  for (int i = 0; i < 60; ++i) text += "click-on s1\nframes 12\n";
  text += "dump " + d.path + "/opened.json\n"
          "click-on mc/r/h1\n"
          "frames 5\n"
          "dump " + d.path + "/turned.json\n";
  for (int i = 0; i < 20; ++i) text += "click-on s1\nframes 12\n";
  text += "dump " + d.path + "/hint.json\n";
  CliRun r = run("--headless --data-dir " + d.path + " --script " + writeScript(d.path, text));
  ASSERT_EQ(r.code, 0) << r.out;
  auto scene = [](const nlohmann::json& dump, int n) { return dump["scenes"][size_t(n)]["done"]; };
  auto opened = readDump(d.path + "/opened.json");
  EXPECT_EQ(opened["plot"]["now_plot"], -1);
  EXPECT_EQ(opened["main"]["zt"], 1);
  EXPECT_EQ(opened["room"]["room"], 1);
  EXPECT_EQ(opened["room"]["cam"], 1);
  EXPECT_EQ(scene(opened, 0)[7], 1);  // the opening
  EXPECT_EQ(scene(opened, 9)[1], 1);  // the first hint: the table
  EXPECT_EQ(opened["sound"]["music"], "m_bgm");
  auto turned = readDump(d.path + "/turned.json");
  EXPECT_EQ(turned["room"]["cam"], 2);
  EXPECT_EQ(turned["room"]["s_cam"], 1);
  auto hint = readDump(d.path + "/hint.json");
  EXPECT_EQ(scene(hint, 9)[3], 1);  // the projector's hint, which points at the code box's clue
  EXPECT_EQ(hint["plot"]["now_plot"], -1);
  EXPECT_EQ(hint["main"]["zt"], 1);
}

}  // namespace
}  // namespace qm::test
