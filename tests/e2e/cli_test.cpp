// The program as outside checks use it: options and headless scripts.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/Options.h"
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
      {"key spacebar\n", "line 1"},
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

// Starts a headless run in the background; answers its process id.
pid_t startHeadless(const std::string& dataDir, const std::string& script) {
  const pid_t pid = fork();
  if (pid == 0) {
    const std::string b = bin();
    execl(b.c_str(), b.c_str(), "--headless", "--data-dir", dataDir.c_str(), "--script", script.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Waits up to `ms` for the child; answers its wait status, or -1 (then kills it).
int waitFor(pid_t pid, int ms) {
  for (int t = 0; t < ms; t += 10) {
    int st = 0;
    if (waitpid(pid, &st, WNOHANG) == pid) return st;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}

bool profileWritten(const std::string& file) {
  sqlite3* db = nullptr;
  bool found = false;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, 100);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM store_fields WHERE store = 'vkt3_0' AND field = 'ID'", -1, &st,
                           nullptr) == SQLITE_OK)
      found = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return found;
}

TEST(Cli, SigtermAndSigintEndALongRunPromptlyWithTheStoreClosed) {
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig);
    TempDir d;
    // Writes the profile, then would run for hours of virtual time.
    std::string text = "click-on /mc/t_chinese\nclick-on /mc\nframes 2\n";
    for (int i = 0; i < 200; ++i) text += "frames 1000000\n";
    std::string s = writeScript(d.path, text);
    const pid_t pid = startHeadless(d.path, s);
    ASSERT_GT(pid, 0);
    // Signal once the profile is on disk (slow under the sanitizers).
    const std::string file = d.path + "/quillmere.sqlite3";
    for (int t = 0; t < 1000 && !profileWritten(file); ++t) usleep(10000);
    ASSERT_TRUE(profileWritten(file));
    kill(pid, sig);
    const int st = waitFor(pid, 5000);
    ASSERT_NE(st, -1) << "the run did not stop";
    ASSERT_TRUE(WIFEXITED(st)) << "ended by the signal itself, not cleanly";
    EXPECT_EQ(WEXITSTATUS(st), 128 + sig);
    EXPECT_FALSE(std::filesystem::exists(d.path + "/quillmere.sqlite3-journal"));
    StoreDb db(d.path + "/quillmere.sqlite3");
    EXPECT_TRUE(db.store(0).has("ID"));  // what the run wrote was kept
  }
}

// Where the saves go without --data-dir, for the environments a desktop
// session, a service, a cron job or a shell with a broken profile gives.
TEST(Cli, TheSavesFolderIsAlwaysAnAbsolutePathOrTheRunIsRefused) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* account;
    const char* dir;  // "" refused
    const char* note;  // a part of the note, "" none
  } cases[] = {
      {"/x/data", "/home/a", "/home/acct", "/x/data/quillmere", ""},
      {nullptr, "/home/a", "/home/acct", "/home/a/.local/share/quillmere", ""},
      {"", "/home/a", "/home/acct", "/home/a/.local/share/quillmere", ""},
      {"data", "/home/a", "/home/acct", "/home/a/.local/share/quillmere", "XDG_DATA_HOME is not an absolute path"},
      {"./d", nullptr, "/home/acct", "/home/acct/.local/share/quillmere", "XDG_DATA_HOME is not an absolute path"},
      {nullptr, nullptr, "/home/acct", "/home/acct/.local/share/quillmere", "HOME is not set"},
      {nullptr, "", "/home/acct", "/home/acct/.local/share/quillmere", "HOME is not set"},
      {nullptr, "home", "/home/acct", "/home/acct/.local/share/quillmere", "HOME is not an absolute path"},
      {nullptr, "/", "/home/acct", "/.local/share/quillmere", ""},
      {nullptr, nullptr, nullptr, "", "give one with --data-dir"},
      {"rel", "", "", "", "give one with --data-dir"},
      {nullptr, "~", "relative", "", "give one with --data-dir"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " | " + (c.home ? c.home : "(unset)") + " | " +
                 (c.account ? c.account : "(none)"));
    const DataDirChoice got = chooseDataDir(c.xdg, c.home, c.account);
    EXPECT_EQ(got.dir, c.dir);
    if (*c.note) {
      EXPECT_NE(got.note.find(c.note), std::string::npos) << got.note;
    } else {
      EXPECT_EQ(got.note, "");
    }
  }
}

// The program itself: a relative XDG_DATA_HOME leaves nothing under the
// current folder; the saves land under HOME, and stderr says why.
TEST(Cli, ARelativeXdgDataHomeIsIgnoredForHome) {
  TempDir d;
  const std::string home = d.path + "/home", cwd = d.path + "/cwd";
  std::filesystem::create_directories(home);
  std::filesystem::create_directories(cwd);
  const std::string script = writeScript(d.path, "frames 2\n");
  const std::string cmd = "cd " + cwd + " && env XDG_DATA_HOME=rel HOME=" + home + " " +
                          std::filesystem::absolute(bin()).string() + " --headless --script " + script;
  FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  ASSERT_EQ(pclose(p), 0) << out;
  EXPECT_NE(out.find("XDG_DATA_HOME is not an absolute path"), std::string::npos) << out;
  EXPECT_TRUE(std::filesystem::exists(home + "/.local/share/quillmere/quillmere.sqlite3"));
  EXPECT_TRUE(std::filesystem::is_empty(cwd)) << "something was written under the current folder";
}

TEST(Cli, OptionValuesThatAreEmptySignedOrPaddedAreRefused) {
  const std::vector<std::vector<std::string>> bad = {
      {"--seed", "-1"}, {"--seed", " 7"}, {"--seed", "+7"}, {"--seed", "7 "}, {"--seed", ""},
      {"--seed", "18446744073709551616"}, {"--seed", "0x10"}, {"--data-dir", ""},
      {"--headless", "--script", ""}};
  for (const auto& args : bad) {
    SCOPED_TRACE(args[0] + " [" + args.back() + "]");
    EXPECT_FALSE(parseOptions(args).error.empty());
  }
  EXPECT_EQ(parseOptions({"--seed", "18446744073709551615"}).seed, UINT64_MAX);
  EXPECT_EQ(parseOptions({"--seed", "007"}).seed, 7u);
  // A huge argument is not repeated whole.
  const Options o = parseOptions({"--" + std::string(1 << 20, 'x')});
  EXPECT_LT(o.error.size(), 200u);
}

TEST(Cli, ScriptsThatAreNotFilesAndWritesThatFailExitWith2AndAShortMessage) {
  TempDir d;
  const std::string dd = " --headless --data-dir " + d.path + " ";
  struct Case {
    std::string args;
    const char* says;
  } cases[] = {
      {dd + "--script " + d.path, "not a file"},
      {dd + "--script /dev/null", "not a file"},
      {dd + "--script ''", "needs a value"},
      {dd + "--script " + writeScript(d.path, "frames 1\nscreenshot /dev/full\n"), "could not write"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    CliRun r = run(c.args);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
  }
  for (const char* cmd : {"tree", "dump"}) {
    CliRun r = run(dd + "--script " + writeScript(d.path, std::string(cmd) + " /dev/full\n"));
    EXPECT_EQ(r.code, 2) << cmd;
  }
  CliRun longLine = run(dd + "--script " + writeScript(d.path, "fly " + std::string(10 << 20, 'x') + "\n"));
  EXPECT_EQ(longLine.code, 2);
  EXPECT_NE(longLine.out.find("line 1"), std::string::npos);
  EXPECT_LT(longLine.out.size(), 1000u);
  // A script is read whole: past 16 MB it is refused unread (this one is sparse).
  const std::string huge = d.path + "/huge.txt";
  std::ofstream(huge) << "frames 1\n";
  std::filesystem::resize_file(huge, (16u << 20) + 1);
  CliRun big = run(dd + "--script " + huge);
  EXPECT_EQ(big.code, 2);
  EXPECT_NE(big.out.find("larger than a script may be (16 MB)"), std::string::npos) << big.out;
}

// A new game by clicks to route 3: the meeting room's code box and key, the
// photo wall, photo 3 kept over the advice; the route's opening follows.
std::string toRouteThree() {
  auto lines = [](const std::string& step, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += step;
    return s;
  };
  const std::string next = "click-on s1\nframes 12\n";
  return
      "click-on /mc/t_chinese\nclick-on /mc\nframes 140\nclick-on mc/ok\nwait 20000\n"
      "click-on t_newGame\nclick-on /mc/ID/ok\nframes 45\n" +
      lines(next, 60) +
      // the projector's slide, then the code box: 3 5 1 6 on its wheels, the tooth and the star make the key
      "click-on mc/r/h1\nframes 5\n" + lines(next, 20) + "click-on fx/f1\nframes 5\nclick-on mc/r/mc1/mc\nframes 10\n" +
      lines(next, 20) + "frames 20\nclick-on wpl/mc1/gezi\nframes 2\nclick-on wpl/mc1/gezi\nframes 15\n" +
      lines("click-on ck/mc/mc/t0\nframes 2\n", 3) + lines("click-on ck/mc/mc/t1\nframes 2\n", 5) +
      lines("click-on ck/mc/mc/t2\nframes 2\n", 1) + lines("click-on ck/mc/mc/t3\nframes 2\n", 6) +
      "click-on ck/mc/mc\nframes 5\nclick-on wpl/mc0/gezi\nwait 500\nclick-on ck/mc\nframes 5\n"
      "click-on ck/back\nframes 10\n"
      // through the meeting room door to the photo wall; photo 3, keeping it over the advice
      "click-on wpl/mc0/gezi\nwait 500\nclick-on mc/r/d211\nframes 10\nclick-on mc/r/d211\nwait 3000\n"
      "click-on fx/f1\nframes 10\nclick-on mc/r/p3\nframes 30\nclick-on s1\nframes 30\nclick-on s1\nframes 30\n"
      "click-on s2\nframes 12\n";
}

// Route 3 from a new game by clicks only: the meeting room's code box and
// key, the photo wall, then in the White Tiger room (the route's start) the
// note under the red shoe, the nine-key lock beside the door and the door.
TEST(Cli, RouteThreeReadsTheShoeNoteEntersTheKeysAndPassesTheDoor) {
  TempDir d;
  auto lines = [](const std::string& step, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += step;
    return s;
  };
  const std::string next = "click-on s1\nframes 12\n";  // the next story line (or the first choice)
  std::string text =
      toRouteThree() +
      // the opening, then the chapter's first choice: calm down (the second option)
      lines("click-on s2\nframes 24\n", 110) + "dump " + d.path + "/start.json\n" +
      // turn to the shoe and take it: the note under it reads
      "click-on mc/r/h1\nframes 10\nclick-on mc/r/mc1/mc\nframes 10\nscreenshot " + d.path + "/note.png\n"
      "tree " + d.path + "/note.tree.json\ndump " + d.path + "/note.json\n" +
      // he means to throw the shoe out and walks over to the door's side of the room
      lines(next, 12) + "click-on mc/r/s_m23\nframes 5\n"
      "screenshot " + d.path + "/before.png\ndump " + d.path + "/before.json\n"
      "click-on mc/r/m23/b2\nframes 3\nclick-on mc/r/m23/b9\nframes 3\nclick-on mc/r/m23/b4\nframes 3\n"
      "screenshot " + d.path + "/after.png\ndump " + d.path + "/after.json\n"
      "click 40 300\nframes 5\nclick-on mc/r/d7\nwait 3000\ndump " + d.path + "/passed.json\n";
  CliRun r = run("--headless --data-dir " + d.path + " --seed 7 --script " + writeScript(d.path, text));
  ASSERT_EQ(r.code, 0) << r.out;
  auto start = readDump(d.path + "/start.json");
  ASSERT_EQ(start["line"]["index"], 3);
  ASSERT_EQ(start["room"]["room"], 34);
  EXPECT_EQ(start["scenes"][30]["done"][3], 1);  // calmed down: the shoe stays for the note under it
  auto note = readDump(d.path + "/note.json");
  EXPECT_EQ(note["room"]["cam"], 3);
  EXPECT_EQ(note["miti"][23]["re"], true);
  // the note shows its read face, and nothing of the story covers the view
  for (const auto& o : readDump(d.path + "/note.tree.json")) {
    const std::string path = o["path"];
    if (path == "/mc/mc/mc/r/t_m23") { EXPECT_EQ(o["frame"], 2); }
    if (path == "/mc/mc/jq/pic/black" && o["visible"] == true) { EXPECT_EQ(o["alpha"], 0); }
  }
  auto before = readDump(d.path + "/before.json");
  EXPECT_EQ(before["main"]["zt"], 4);
  EXPECT_EQ(before["closeup"], 23);
  auto after = readDump(d.path + "/after.json");
  EXPECT_EQ(after["text"]["tt"], "密码正确，门锁解除。");
  EXPECT_EQ(after["miti"][23]["zt"], 1);
  auto passed = readDump(d.path + "/passed.json");
  EXPECT_EQ(passed["room"]["room"], 35);
  EXPECT_EQ(passed["closeup"], -1);
  for (const char* png : {"/note.png", "/before.png", "/after.png"})
    EXPECT_TRUE(std::filesystem::exists(d.path + png)) << png;
}

// Route 3 by clicks on the angry path: the shoe thrown out of the window, a
// remark on the locked door that invites another push, then six presses in a row force it; in the
// corridor the next locked door is broken on request, and the second broken
// door hurts his shoulder.
TEST(Cli, RouteThreeInAngerForcesTheDoorsUntilTheShoulderGives) {
  TempDir d;
  auto lines = [](const std::string& step, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += step;
    return s;
  };
  const std::string next = "click-on s1\nframes 24\n";  // the next line, or the first option
  const std::string press = "click-on mc/r/d7\nframes 10\n";
  std::string text = toRouteThree() + lines(next, 110) + "dump " + d.path + "/angry.json\n" + press +
                     "dump " + d.path + "/remark.json\n" + lines("click-on s1\nframes 40\n", 7) +
                     lines(press, 5) + "dump " + d.path + "/five.json\n" + press + "dump " + d.path +
                     "/forced.json\n" + lines(next, 70) + "wait 2000\ndump " + d.path + "/corridor.json\n" +
                     "click-on mc/r/d12\nframes 10\n" + lines(next, 60) + "wait 2000\n" +
                     "screenshot " + d.path + "/shoulder.png\ndump " + d.path + "/shoulder.json\n";
  CliRun r = run("--headless --data-dir " + d.path + " --seed 7 --script " + writeScript(d.path, text));
  ASSERT_EQ(r.code, 0) << r.out;
  auto angry = readDump(d.path + "/angry.json");
  ASSERT_EQ(angry["scenes"][30]["done"][2], 1);
  EXPECT_EQ(angry["room"]["cam"], 2);
  EXPECT_EQ(angry["plot"]["now_plot"], -1);
  auto remark = readDump(d.path + "/remark.json");
  EXPECT_EQ(remark["plot"]["now_plot"], 30);
  auto five = readDump(d.path + "/five.json");
  EXPECT_EQ(five["plot"]["now_plot"], -1) << "five presses are not enough";
  auto forced = readDump(d.path + "/forced.json");
  EXPECT_EQ(forced["plot"]["now_plot"], 7);
  EXPECT_EQ(forced["scenes"][7]["done"][1], 1);
  auto corridor = readDump(d.path + "/corridor.json");
  EXPECT_EQ(corridor["room"]["room"], 35);
  EXPECT_EQ(corridor["room"]["cam"], 2);
  EXPECT_EQ(corridor["scenes"][30]["done"][16], 1);
  EXPECT_EQ(corridor["scenes"][7]["done"][8], 1);
  EXPECT_EQ(corridor["plot"]["now_plot"], -1);
  auto shoulder = readDump(d.path + "/shoulder.json");
  EXPECT_EQ(shoulder["scenes"][7]["done"][4], 1);
  EXPECT_EQ(shoulder["scenes"][7]["done"][5], 1);
  EXPECT_EQ(shoulder["room"]["room"], 36);
  EXPECT_EQ(shoulder["plot"]["now_plot"], -1);
  EXPECT_NEAR(shoulder["plot"]["power"][3].get<double>(), 65 - 2 * 19.9 - 0.2, 1e-9)
      << "two doors broken, two rooms walked";
  EXPECT_TRUE(std::filesystem::exists(d.path + "/shoulder.png"));
}

// Route 4 from a new game by clicks only, as far as the staff office's card
// table: the whiteboard's notice and code, the meeting room (its hexagram
// plays) and its key open the office, the stock machine is looked at (the
// table refuses play before it), turns lead to the table, and one hand is
// played out.
TEST(Cli, RouteFourWalksToTheCardTableAndPlaysAHand) {
  TempDir d;
  auto lines = [](const std::string& step, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += step;
    return s;
  };
  const std::string next = "click-on s1\nframes 12\n";
  std::string text =
      "click-on /mc/t_chinese\nclick-on /mc\nframes 140\nclick-on mc/ok\nwait 20000\n"
      "click-on t_newGame\nclick-on /mc/ID/ok\nframes 45\n" +
      lines(next, 60) +
      "click-on mc/r/h1\nframes 5\n" + lines(next, 20) + "click-on fx/f1\nframes 5\nclick-on mc/r/mc1/mc\nframes 10\n" +
      lines(next, 20) + "frames 20\nclick-on wpl/mc1/gezi\nframes 2\nclick-on wpl/mc1/gezi\nframes 15\n" +
      lines("click-on ck/mc/mc/t0\nframes 2\n", 3) + lines("click-on ck/mc/mc/t1\nframes 2\n", 5) +
      lines("click-on ck/mc/mc/t2\nframes 2\n", 1) + lines("click-on ck/mc/mc/t3\nframes 2\n", 6) +
      "click-on ck/mc/mc\nframes 5\nclick-on wpl/mc0/gezi\nwait 500\nclick-on ck/mc\nframes 5\n"
      "click-on ck/back\nframes 10\n"
      // through the meeting room door to the photo wall; photo 4 is route 4
      "click-on wpl/mc0/gezi\nwait 500\nclick-on mc/r/d211\nframes 10\nclick-on mc/r/d211\nwait 3000\n"
      "click-on fx/f1\nframes 10\nclick-on mc/r/p4\nframes 30\n" +
      lines(next, 70) + "dump " + d.path + "/start.json\n" +
      // the whiteboard: its notice, then 4 7 1; the meeting room's key 84; back, and the office door
      "click-on mc/r/s_t_m32\nframes 10\nclick 40 300\nframes 5\nclick-on mc/r/s_m32\nframes 5\n"
      "click-on mc/r/m32/b4\nframes 3\nclick-on mc/r/m32/b7\nframes 3\nclick-on mc/r/m32/b1\nframes 5\n"
      "click-on mc/r/d75\nwait 3000\nclick 300 300\nframes 5\n" + lines(next, 60) +
      // (the meeting room's hexagram and the uniform it asks for, then the key)
      "click-on mc/r/mc1/mc\nframes 10\nclick-on mc/r/d76\nwait 3000\n"
      "click-on wpl/mc0/gezi\nwait 500\nclick-on mc/r/d83\nframes 10\nclick-on mc/r/d83\nwait 3000\n"
      // in the staff office: the stock machine first (the machines' memory plays there), back to
      // the door wall, the gaming corner, then the card table, where the decision to gamble plays
      "click-on mc/r/h4\nframes 10\nclick-on mc/r/h8\nframes 10\nclick 300 300\nframes 5\n" +
      // then the stock game there: declined, and every report only watched (the card keeps its balance)
      // (观望 stands on the second line beside 买进100股, and alone on the first at the last report)
      lines("click-on s2\nframes 12\nclick-on s2\nframes 30\n", 45) + "click-on s1\nframes 30\n" +
      lines("click-on s2\nframes 12\n", 12) +
      "click-on fx/f1\nframes 10\nclick-on fx/f1\nframes 10\n"
      "click-on mc/r/h2\nframes 10\nclick-on mc/r/h6\nframes 10\ndump " + d.path + "/table.json\n"
      "click-on mc/r/m26/b_newGame\nframes 5\n" + lines(next, 30) +
      "click-on mc/r/m26/b_newGame\nframes 3\ndump " + d.path + "/dealing.json\nwait 2600\n"
      "screenshot " + d.path + "/midhand.png\ndump " + d.path + "/midhand.json\n"
      "click-on mc/r/m26/b_end\nwait 4000\nscreenshot " + d.path + "/settled.png\ndump " + d.path + "/settled.json\n"
      "tree " + d.path + "/settled.tree.json\n";
  CliRun r = run("--headless --data-dir " + d.path + " --seed 7 --script " + writeScript(d.path, text));
  ASSERT_EQ(r.code, 0) << r.out;
  auto start = readDump(d.path + "/start.json");
  ASSERT_EQ(start["line"]["index"], 4);
  ASSERT_EQ(start["room"]["room"], 43);
  auto table = readDump(d.path + "/table.json");
  ASSERT_EQ(table["room"]["room"], 46);
  ASSERT_EQ(table["room"]["cam"], 8);
  EXPECT_EQ(table["items"][108]["re"], 9000);
  auto dealing = readDump(d.path + "/dealing.json");
  EXPECT_EQ(dealing["items"][108]["re"], 7000);  // the stake is on the table
  auto mid = readDump(d.path + "/midhand.json");
  EXPECT_EQ(mid["items"][108]["re"], 7000);
  auto settled = readDump(d.path + "/settled.json");
  // the hand is settled: the stake lost, back (a push) or back with as much again; which one
  // depends on the deck the seed deals after everything else the play has drawn
  const int balance = settled["items"][108]["re"];
  EXPECT_TRUE(balance == 7000 || balance == 9000 || balance == 11000) << balance;
  std::map<std::string, nlohmann::json> shown;
  for (const auto& o : readDump(d.path + "/settled.tree.json")) shown[o["path"]] = o;
  const std::string t = "/mc/mc/mc/r/m26/";
  EXPECT_EQ(shown[t + "b_newGame"]["visible"], true);
  EXPECT_EQ(shown[t + "b_add"]["visible"], false);
  for (const char* card : {"p1", "p2", "m1", "m2"}) EXPECT_EQ(shown[t + card]["visible"], true) << card;
  for (const char* png : {"/midhand.png", "/settled.png"})
    EXPECT_TRUE(std::filesystem::exists(d.path + png)) << png;
}


// Route 5 from a new game by clicks only: the tutorial, the photo wall with
// photo 5 kept over the advice, and the opening read to the master bedroom.
std::string routeFiveOpening() {
  auto lines = [](const std::string& step, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += step;
    return s;
  };
  const std::string next = "click-on s1\nframes 12\n";
  return "click-on /mc/t_chinese\nclick-on /mc\nframes 140\nclick-on mc/ok\nwait 20000\n"
         "click-on t_newGame\nclick-on /mc/ID/ok\nframes 45\n" +
         lines(next, 60) + "click-on mc/r/h1\nframes 5\n" + lines(next, 20) +
         "click-on fx/f1\nframes 5\nclick-on mc/r/mc1/mc\nframes 10\n" + lines(next, 20) +
         "frames 20\nclick-on wpl/mc1/gezi\nframes 2\nclick-on wpl/mc1/gezi\nframes 15\n" +
         lines("click-on ck/mc/mc/t0\nframes 2\n", 3) + lines("click-on ck/mc/mc/t1\nframes 2\n", 5) +
         lines("click-on ck/mc/mc/t2\nframes 2\n", 1) + lines("click-on ck/mc/mc/t3\nframes 2\n", 6) +
         "click-on ck/mc/mc\nframes 5\nclick-on wpl/mc0/gezi\nwait 500\nclick-on ck/mc\nframes 5\n"
         "click-on ck/back\nframes 10\n"
         // through the meeting room door to the photo wall; photo 5 is route 5, kept over the advice
         "click-on wpl/mc0/gezi\nwait 500\nclick-on mc/r/d211\nframes 10\nclick-on mc/r/d211\nwait 3000\n"
         "click-on fx/f1\nframes 10\nclick-on mc/r/p5\nframes 30\nclick-on s1\nframes 30\nclick-on s1\nframes 30\n"
         "click-on s2\nframes 12\n" +
         lines(next, 70);
}

// Route 5 from a new game by clicks only, into its chapter: the note slipped
// under the bedroom door, the doll's leg on the chest, and the fogged window
// clicked twice (the second time marked as a replay).
TEST(Cli, RouteFiveReadsTheNoteTakesTheLegAndLooksAtTheFogTwice) {
  TempDir d;
  auto lines = [](const std::string& step, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += step;
    return s;
  };
  const std::string next = "click-on s1\nframes 12\n";
  const std::string window = "click 118 215\nframes 12\n";  // the fogged window on the left wall of room 52 view 1
  std::string text = routeFiveOpening() + "dump " + d.path + "/start.json\n" +
      // the first click of the chapter: the note under the door
      window + lines(next, 40) + "dump " + d.path + "/note.json\n" +
      // the leg on the chest at the foot of the bed
      "click-on mc/r/mc3/mc\nframes 12\n" + lines(next, 20) + "dump " + d.path + "/leg.json\n" +
      // the fog, twice
      window + lines(next, 30) + window + "frames 30\nscreenshot " + d.path + "/replay.png\n" +
      "dump " + d.path + "/replay.json\n" + lines(next, 30) + "screenshot " + d.path + "/after.png\n" +
      "dump " + d.path + "/after.json\n";
  CliRun r = run("--headless --data-dir " + d.path + " --seed 7 --script " + writeScript(d.path, text));
  ASSERT_EQ(r.code, 0) << r.out;
  auto start = readDump(d.path + "/start.json");
  ASSERT_EQ(start["line"]["index"], 5);
  ASSERT_EQ(start["room"]["room"], 52);
  auto note = readDump(d.path + "/note.json");
  EXPECT_EQ(note["scenes"][50]["done"][1], 1);
  EXPECT_EQ(note["items"][17]["get"], 1) << "the note is in the bag";
  EXPECT_EQ(note["scenes"][50]["done"][3], 0) << "the note comes before the fog";
  auto leg = readDump(d.path + "/leg.json");
  EXPECT_EQ(leg["items"][105]["get"], 1);
  EXPECT_EQ(leg["scenes"][50]["done"][2], 1);
  auto replay = readDump(d.path + "/replay.json");
  EXPECT_EQ(replay["scenes"][50]["done"][3], 2);
  EXPECT_EQ(replay["text"]["td"], "情节回放");
  auto after = readDump(d.path + "/after.json");
  EXPECT_EQ(after["main"]["zt"], 1) << "the fog has had its say and the room is the player's again";
  EXPECT_EQ(after["room"]["room"], 52);
  for (const char* png : {"/replay.png", "/after.png"}) EXPECT_TRUE(std::filesystem::exists(d.path + png)) << png;
}

std::string repeat(const std::string& step, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += step;
  return s;
}

std::string through(const std::string& door) {
  return "click-on mc/r/" + door + "\nframes 10\nclick-on mc/r/" + door + "\nwait 3000\n";
}

std::string keys(const std::string& panel, const std::string& presses) {
  std::string s;
  for (char k : presses) s += "click-on mc/r/" + panel + "/b" + k + "\nframes 3\n";
  return s;
}

// Route 5's chapter by clicks, from the master bedroom to the reservoir gate
// (room 152, view 2): the note, the leg and the fog; out by the sitting room
// and round by the guest room, where the brick comes out of its recess (its
// digits are the ones the keypad does not want), goes back and the other five
// are keyed in ascending; a child crying in the south corridor; the leg
// knocks down the key hung out of reach; the stairs that lead back; the note
// burnt at the star lights it and the leg wakes it; through the star to the
// sewer, the second brick from the storeroom, the key's door, the crying
// again, and the lever box set to the closed spaces of its shapes, which
// opens the way to the reservoir.
const char* const kBrickCode = "12469";  // the digits the brick leaves out, under seed 7

// A walk through the star and back costs her about two points of stamina.
std::string starRoundTrips(int n) {
  const std::string lines = repeat("click-on s1\nframes 12\n", 12);  // the offer, the crawl, the arrival
  return "click-on fx/f1\nframes 10\n" + repeat(through("d260") + lines + through("d259") + lines, n) +
         "click-on fx/f1\nframes 10\n";
}

std::string routeFiveToTheGate(const std::string& dir, int roundTrips) {
  const std::string next = "click-on s1\nframes 12\n";
  const std::string window = "click 118 215\nframes 12\n";  // the fogged window of room 52 view 1
  return routeFiveOpening() + window + repeat(next, 40) + "click-on mc/r/mc3/mc\nframes 12\n" + repeat(next, 20) +
         window + repeat(next, 30) +
         // the bedroom's far wall, the sitting room, the guest room
         "click-on fx/f1\nframes 10\nclick-on mc/r/h2\nframes 10\n" + through("d33") +
         "click-on fx/f3\nframes 10\n" + through("d25") + through("d36") + "click-on fx/f3\nframes 10\n" +
         // the brick out of its recess and back, then the code
         "click-on mc/r/t_m17\nframes 10\ndump " + dir + "/brick.json\nclick-on wpl/mc2/gezi\nframes 5\n"
         "click-on mc/r/t_m17\nframes 10\nclick-on mc/r/s_m17\nframes 15\n" + keys("m17", kBrickCode) +
         "frames 10\nscreenshot " + dir + "/keypad.png\nclick 40 300\nframes 5\n" + through("d21") +
         "dump " + dir + "/corridor.json\n"
         // a child crying somewhere in the corridor (scene 1), to the window and back
         "click-on fx/f1\nframes 10\n" + repeat(next, 17) +
         // the key out of reach, knocked down with the doll's leg
         "click-on fx/f1\nframes 10\nclick-on wpl/mc1/gezi\nframes 5\nclick-on mc/r/mc1/mc\nframes 15\n"
         "dump " + dir + "/key.json\n"
         // the stairs down, which lead back up
         "click-on fx/f1\nframes 10\nclick-on fx/f2\nframes 10\n" + through("d29") + repeat(next, 60) +
         "dump " + dir + "/stairs.json\n"
         // the star: the note burnt at its words, the burning note, then the leg
         "click-on fx/f1\nframes 10\nclick-on fx/f1\nframes 10\nclick-on mc/r/s_m1\nframes 10\n"
         "click-on wpl/mc0/gezi\nframes 5\nclick-on mc/r/t_m1\nframes 15\n" +
         repeat(next, 8) +  // story clicks before the item view closes (scene 4 watches the star)
         "click-on ck/back\nframes 10\n"
         "click-on wpl/mc0/gezi\nframes 5\nclick-on mc/r/m1/star\nframes 15\n"
         "click-on wpl/mc1/gezi\nframes 5\nclick-on mc/r/m1/star\nframes 15\nscreenshot " + dir + "/star.png\n"
         "dump " + dir + "/star.json\nclick-on fx/f1\nframes 10\n" + through("d259") + repeat(next, 40) +
         "dump " + dir + "/sewer.json\n" + (roundTrips > 0 ? starRoundTrips(roundTrips) : std::string()) +
         // the storeroom's brick, back, and the key's door
         through("d129") + "click-on mc/r/h1\nframes 10\nclick-on mc/r/mc1/mc\nframes 15\n"
         "click-on fx/f1\nframes 10\n" + through("d130") + "click-on wpl/mc2/gezi\nframes 5\n" + through("d122") +
         // the crying again, from the switch box (scene 1)
         "click-on fx/f1\nframes 10\n" + repeat(next, 16) +
         // the lever box: trefoil 3, triangle 1, window 4, cross 0, spectacles 2
         "click-on fx/f1\nframes 10\nclick-on mc/r/h1\nframes 10\nclick-on mc/r/s_m19\nframes 15\n" +
         keys("m19", "0001222244") + "frames 10\nscreenshot " + dir + "/levers.png\nclick 40 300\nframes 5\n"
         "click-on fx/f1\nframes 10\nclick-on fx/f1\nframes 10\n" + through("d120") + repeat(next, 30) +
         "dump " + dir + "/gate.json\n";
}

void expectTheWayToTheGate(const std::string& dir) {
  auto brick = readDump(dir + "/brick.json");
  ASSERT_EQ(brick["items"][79]["get"], 1) << "the brick is in the bag";
  std::string wanted;
  for (int k = 1; k <= 9; ++k) {
    bool onBrick = false;
    for (const auto& b : brick["miti"][17]["re_arr"][2]) onBrick = onBrick || b == k;
    if (!onBrick) wanted += char('0' + k);
  }
  ASSERT_EQ(wanted, kBrickCode) << "the script keys in the digits the brick leaves out";
  auto corridor = readDump(dir + "/corridor.json");
  EXPECT_EQ(corridor["miti"][17]["zt"], 1);
  ASSERT_EQ(corridor["room"]["room"], 54);
  EXPECT_EQ(readDump(dir + "/key.json")["items"][91]["get"], 1);
  auto stairs = readDump(dir + "/stairs.json");
  EXPECT_EQ(stairs["scenes"][50]["done"][4], 1);
  EXPECT_EQ(stairs["room"]["room"], 54) << "the way down leads back";
  auto star = readDump(dir + "/star.json");
  EXPECT_EQ(star["miti"][1]["zt"], 2) << "the stars are awake";
  ASSERT_EQ(readDump(dir + "/sewer.json")["room"]["room"], 154);
  auto gate = readDump(dir + "/gate.json");
  EXPECT_EQ(gate["miti"][19]["zt"], 1);
  ASSERT_EQ(gate["room"]["room"], 152);
  ASSERT_EQ(gate["room"]["cam"], 2);
  EXPECT_EQ(gate["scenes"][50]["done"][5], 1) << "the reservoir's warning has played";
  for (const char* png : {"/keypad.png", "/star.png", "/levers.png"})
    EXPECT_TRUE(std::filesystem::exists(dir + png)) << png;
}

// The reservoir's outcomes the walk reaches without the hand wheel: rested
// (stamina well above 60) she is pulled from the water and wakes in the
// bedroom, ending 22, the score screen; worn out by wandering through the star
// back and forth (below 60) she drowns, ending 28, the endings page.
struct WaterCase {
  const char* name;
  int roundTrips;  // through the star and back, before the storeroom
  int ending;
  int lastRoom;    // where the last picture is shown
  int toLast;      // story lines from the gate to the ending's last picture
  int toScreen;    // and on to the screen that follows (the ending line comes 4 lines after the picture)
  double screen;   // 2 endings page, 4 score screen
};

class RouteFiveWater : public ::testing::TestWithParam<WaterCase> {};

TEST_P(RouteFiveWater, ByClicksFromANewGameToTheEnding) {
  const WaterCase& k = GetParam();
  TempDir d;
  const std::string on = "click 300 520\nframes 12\n";  // the story line, wherever its text is
  std::string text = routeFiveToTheGate(d.path, k.roundTrips) + "click-on mc/r/d119\nframes 10\n" +
                     repeat(on, k.toLast) + "screenshot " + d.path + "/last.png\ndump " + d.path + "/last.json\n" +
                     repeat(on, 4) + "dump " + d.path + "/ending.json\n" + repeat(on, k.toScreen - 4) + "screenshot " + d.path + "/after.png\ndump " + d.path + "/after.json\n";
  CliRun r = run("--headless --data-dir " + d.path + " --seed 7 --script " + writeScript(d.path, text));
  ASSERT_EQ(r.code, 0) << r.out;
  expectTheWayToTheGate(d.path);
  auto gate = readDump(d.path + "/gate.json");
  EXPECT_EQ(gate["miti"][9]["zt"], 0) << "the pipe still runs";
  // the hint book at the gate without the wheel: where the wheel is, and what swimming now costs
  EXPECT_EQ(gate["hint"]["step"], "r5.swim");
  EXPECT_NE(gate["hint"]["levels"][2].get<std::string>().find("体力"), std::string::npos);
  const double stamina = gate["plot"]["power"][5];
  EXPECT_EQ(stamina < 60, k.ending == 28) << stamina;
  auto last = readDump(d.path + "/last.json");
  EXPECT_EQ(last["line"]["now_ending"], -1) << "the last picture comes before the ending line";
  EXPECT_EQ(last["room"]["room"], k.lastRoom);
  EXPECT_EQ(readDump(d.path + "/ending.json")["line"]["now_ending"], k.ending) << "a black screen and the ending line";
  auto after = readDump(d.path + "/after.json");
  EXPECT_EQ(after["main"]["begin"], false) << "the play is over";
  EXPECT_EQ(after["game"]["zt"], k.screen);
  EXPECT_EQ(after["profile"]["endingGot"][k.ending], 1);
  for (const char* png : {"/last.png", "/after.png"}) EXPECT_TRUE(std::filesystem::exists(d.path + png)) << png;
}

INSTANTIATE_TEST_SUITE_P(Reservoir, RouteFiveWater,
                         ::testing::Values(WaterCase{"Dream22", 0, 22, 52, 112, 28, 4},
                                           WaterCase{"Drowning28", 15, 28, 152, 50, 30, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
