// Recordings of a play (--record) and their replays (--replay): a route's
// opening played by clicks and replayed reaches the same state, in process
// and through the program in a fresh data dir; damaged recordings are refused
// with the line at fault.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/Options.h"
#include "app/Replay.h"
#include "app/StateDump.h"
#include "tests/e2e/Harness.h"

namespace qm::test {
namespace {

using nlohmann::json;

// Runs the program through the shell and returns its exit code, or -1 if it did not exit normally,
// for instance when killed by a signal. Its stdout and stderr are appended to out, which is not
// cleared, so several runs can share one string. Without QM_BIN the path is relative to the
// working directory.
int runBinary(const std::string& args, std::string& out) {
  const char* b = std::getenv("QM_BIN");
  const std::string cmd = std::string(b ? b : "build/quillmere") + " " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  const int st = pclose(p);
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// Opened in binary so that line ends come back as they were written. A file that cannot be opened
// gives an empty string.
std::string readText(const std::string& file) {
  std::ifstream f(file, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Parsing throws when the file is missing or is not JSON, which fails the calling test.
json readJson(const std::string& file) {
  std::ifstream f(file);
  return json::parse(f);
}

// The opening of a play by clicks: a new game, its first scene's lines
// moved on one by one until the play is free, a walk of the pointer, the
// application sent away and back.
void playOpening(Harness& h) {
  h.startNewGame();
  // now_plot is below zero when no scene is running. The bound of 40 rounds ends the loop if the
  // scene never does, and the callers' checks on the dump then show it.
  for (int i = 0; i < 40 && h.ctx().plot.now_plot >= 0; ++i) {
    if (h.screen() && h.screen()->child("s1") && h.screen()->child("s1")->visible) h.click("s1");
    h.host.frames(12);
  }
  // Goes from (100, 200) to (640, 380) with a frame after each move, so the moves are recorded on
  // different frames.
  for (int i = 0; i < 10; ++i) h.host.stage.pointerMove(100 + 60 * i, 200 + 20 * i), h.host.frame();
  h.host.stage.lifecycle(false);
  h.host.frames(3);
  h.host.stage.lifecycle(true);
  h.host.frames(30);
}

TEST(Replay, ARecordedOpeningReplaysToTheSameDump) {
  TempDir d;
  const std::string file = d.path + "/play.txt";
  json recorded;
  {
    // A session is prepared before the host exists, attached once it does, and finished after the
    // play. The scope destroys the recording game before the replaying one is built.
    Options opt;
    opt.record = file;
    HostOptions ho = memoryHost();
    ho.seed = 11;
    ReplaySession s;
    std::string why;
    ASSERT_TRUE(s.prepare(opt, ho, why)) << why;
    Harness h(std::move(ho));
    s.attach(h.host);
    playOpening(h);
    recorded = stateDump(h.host);
    ASSERT_TRUE(s.finish(why)) << why;
  }
  // the play went somewhere: a play runs, its opening scene ended and was autosaved
  ASSERT_EQ(recorded["main"]["begin"], true);
  ASSERT_EQ(recorded["slots"][0]["saved"], 1) << recorded["slots"][0];
  // The header must carry the seed set above, and the inputs must include clicks and the move to
  // the background; without these an equal dump would prove little.
  const std::string text = readText(file);
  EXPECT_NE(text.find("\nseed 11\n"), std::string::npos) << text.substr(0, 400);
  EXPECT_NE(text.find(" press "), std::string::npos);
  EXPECT_NE(text.find(" background\n"), std::string::npos);

  Options opt;
  opt.replay = file;
  HostOptions ho = memoryHost();
  ReplaySession s;
  std::string why;
  ASSERT_TRUE(s.prepare(opt, ho, why)) << why;
  // These host options were never given a seed, so the 11 can only have been read from the
  // recording by prepare. It has to be there before the harness is built from them.
  EXPECT_EQ(ho.seed, 11u);
  Harness h(std::move(ho));
  s.attach(h.host);
  s.playToEnd();
  EXPECT_FALSE(s.playing());
  EXPECT_EQ(stateDump(h.host), recorded);
}

TEST(Replay, TheProgramRecordsAndReplaysInAFreshDataDir) {
  TempDir d;
  // the opening of route 4's walk, by clicks
  std::ifstream walk("tests/walkthrough/route4_gas.txt");
  ASSERT_TRUE(walk);
  std::string script, line;
  // The first 60 lines of the walk are enough for an opening, and a shorter file is taken whole.
  for (int n = 0; n < 60 && std::getline(walk, line); ++n) script += line + "\n";
  // Text outside ASCII, a key and some idle frames are added before the dump, so a.json holds the
  // state that these inputs led to as well.
  std::ofstream(d.path + "/play.txt") << script << "text 雾馆\nkey back\nframes 20\ndump " << d.path << "/a.json\n";
  // The scripts for the replays contain nothing but a dump, so b.json and c.json show the state
  // the recording alone produced.
  std::ofstream(d.path + "/end.txt") << "dump " << d.path << "/b.json\n";
  std::ofstream(d.path + "/end2.txt") << "dump " << d.path << "/c.json\n";
  std::string out;
  ASSERT_EQ(runBinary("--headless --seed 5 --data-dir " + d.path + "/one --record " + d.path + "/rec.txt --script " +
                          d.path + "/play.txt",
                      out),
            0)
      << out;
  ASSERT_EQ(runBinary("--headless --data-dir " + d.path + "/two --replay " + d.path + "/rec.txt --script " + d.path +
                          "/end.txt",
                      out),
            0)
      << out;
  ASSERT_EQ(runBinary("--headless --replay " + d.path + "/rec.txt --script " + d.path + "/end2.txt", out), 0) << out;
  const json a = readJson(d.path + "/a.json");
  EXPECT_EQ(a["main"]["begin"], true);
  EXPECT_EQ(readJson(d.path + "/b.json"), a);
  EXPECT_EQ(readJson(d.path + "/c.json"), a);  // in memory: the same
  EXPECT_NE(readText(d.path + "/rec.txt").find("\nend "), std::string::npos);
  // out has gathered the output of all three runs, so one search covers them.
  EXPECT_EQ(out.find("warning"), std::string::npos) << out;
}

const char* kHead =
    "quillmere-recording 1\nversion " QM_VERSION "\nseed 3\ntouch 0\ndebug 0\ndate 2026-12-25 20:00:00\ndata new\n";

TEST(Replay, ADamagedRecordingIsRefusedWithItsLine) {
  struct Case {
    std::string text;
    const char* why;
  } cases[] = {
      {"", "line 1"},
      {"hello\n", "line 1: not a Quillmere recording"},
      {"# made by hand\nquillmere-recording 2\n", "line 2: recording format 2"},
      {"quillmere-recording 1\nversion 0.0.1-old\n", "line 2: the recording was made by quillmere 0.0.1-old"},
      {"quillmere-recording 1\nversion " QM_VERSION "\nseed x\n", "line 3: seed"},
      {"quillmere-recording 1\nversion " QM_VERSION "\n0 press 1 2\n", "line 3: the header lacks"},
      {"quillmere-recording 1\nversion " QM_VERSION "\nseed 1\n", "line 4: the header lacks its touch line"},
      {std::string(kHead) + "0 press 1\n", "line 8: press needs X Y"},
      {std::string(kHead) + "0 press 1 nan\n", "line 8: press"},
      {std::string(kHead) + "0 rclick 1\n", "line 8: rclick needs X Y"},
      {std::string(kHead) + "0 move 1 2\n4 fly 1 2\n", "line 9: unknown input"},
      {std::string(kHead) + "5 key enter\n4 key enter\n", "line 9: frame 4 comes after frame 5"},
      {std::string(kHead) + "-1 key enter\n", "line 8: an input line starts with its frame"},
      {std::string(kHead) + "1 text a\\qb\n", "line 8: a backslash"},
      {std::string(kHead) + "1 key two words\n", "line 8: key needs one name"},
      {std::string(kHead) + "9 key enter\nend 3\n", "line 9: the end comes before"},
      {std::string(kHead) + "end 3\n1 key enter\n", "line 9: nothing may follow"},
      {std::string(kHead) + "seed 4\n", "line 8: seed given twice"},
  };
  for (auto& c : cases) {
    Recording r;
    std::string why;
    EXPECT_FALSE(parseRecording(c.text, r, why)) << c.text;
    EXPECT_EQ(why.rfind(c.why, 0), 0u) << c.text << "\n -> " << why;
  }
}

TEST(Replay, EveryInputReadsBackAsWritten) {
  using K = InputEvent::Kind;
  Recording r;
  // The largest 64-bit value, 2^64 - 1, which would not survive a detour through a signed integer
  // or a double.
  r.seed = 18446744073709551615ull;
  r.touch = true;
  r.start = {2031, 2, 28, 23, 59, 58};
  r.newData = false;
  // Frames may repeat but not go back. The values are those most easily lost in text: fractions,
  // negatives, a very small number, an empty string, spaces at both ends, and a backslash before
  // an n next to a real tab, carriage return and line feed.
  r.inputs = {{0, {K::Move, 0.1, 599.999, {}, false}},     {0, {K::Press, -12.5, 1e-7, {}, false}},
              {2, {K::Release, 450, 300, {}, false}},      {2, {K::Key, 0, 0, "page-down", false}},
              {7, {K::Text, 0, 0, " 雾 \\n\t\r\n ", false}}, {7, {K::Editing, 0, 0, "", false}},
              {9, {K::Lifecycle, 0, 0, {}, false}},        {9, {K::Lifecycle, 0, 0, {}, true}},
              {11, {K::RightClick, 812.25, -3, {}, false}}};
  std::string text = recordingHeader(r);
  for (auto& in : r.inputs) text += recordingLine(in);
  Recording back;
  std::string why;
  ASSERT_TRUE(parseRecording(text, back, why)) << why << "\n" << text;
  EXPECT_EQ(back.seed, r.seed);
  EXPECT_TRUE(back.touch);
  EXPECT_FALSE(back.newData);
  EXPECT_EQ(back.start.year, 2031);
  EXPECT_EQ(back.start.second, 58);
  EXPECT_EQ(back.inputs, r.inputs);
  EXPECT_FALSE(back.end) << "cut off before its end line: it ends with its last input";
  // a line the player's editor gave a CR keeps reading the same
  std::string crlf;
  // Each line feed becomes CR LF, as some editors save it.
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // Parses into the same object again, so the inputs of the first parse must be replaced and not
  // added to. The end at 12 is allowed because the last input is at frame 11.
  ASSERT_TRUE(parseRecording(crlf + "end 12\r\n", back, why)) << why;
  EXPECT_EQ(back.inputs, r.inputs);
  EXPECT_EQ(back.end, 12u);
}

TEST(Replay, TheProgramRefusesABadRecordingWithCode2) {
  TempDir d;
  std::ofstream(d.path + "/old.txt") << "quillmere-recording 1\nversion 0.0.1-old\n";
  std::ofstream(d.path + "/bad.txt") << kHead << "0 press 1 2\n3 wave\n";
  struct Case {
    std::string args;
    const char* says;
  } cases[] = {
      {"--headless --replay " + d.path + "/missing.txt", "is not a file that can be read"},
      {"--headless --replay " + d.path, "is not a file that can be read"},
      {"--headless --replay " + d.path + "/old.txt", "line 2: the recording was made by quillmere 0.0.1-old"},
      {"--headless --replay " + d.path + "/bad.txt", "line 9: unknown input"},
      {"--headless --replay " + d.path + "/bad.txt --seed 4", "takes the seed"},
      {"--headless --record " + d.path + "/no/such/dir/r.txt", "could not write the recording"},
  };
  for (auto& c : cases) {
    std::string out;
    // Exit code 2 stands for a refused recording or option and also for a recording that cannot be
    // written; the message tells the cases apart.
    EXPECT_EQ(runBinary(c.args, out), 2) << c.args << "\n" << out;
    EXPECT_NE(out.find(c.says), std::string::npos) << c.args << "\n" << out;
  }
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

const char* kHeader =
    "quillmere-recording 1\nversion " QM_VERSION "\nseed 3\ntouch 0\ndebug 0\ndate 2026-12-25 20:00:00\ndata new\n";

// A recording holds at most so many frames, inputs and bytes; beyond them it
// is refused with the line at fault, before it takes memory or a week.
TEST(Replay, ARecordingBeyondItsLimitsIsRefusedWithItsLine) {
  // The order is frames, inputs, bytes: at most frame 100, 3 inputs and 4096 bytes. The first
  // three cases go over by exactly one.
  const RecordingLimits small{100, 3, 4096};
  struct Case {
    std::string text;
    const char* why;
  } cases[] = {
      {std::string(kHeader) + "101 key enter\n", "line 8: an input line starts with its frame, a whole number up to 100"},
      {std::string(kHeader) + "1 key enter\nend 101\n", "line 9: end 101 is beyond the 100 frames"},
      {std::string(kHeader) + "1 key up\n2 key up\n3 key up\n4 key up\n", "line 11: more inputs than the 3"},
      {std::string(kHeader) + "# " + std::string(4096, 'x') + "\n", "line 1: the recording is larger"},
  };
  for (const Case& c : cases) {
    Recording r;
    std::string why;
    EXPECT_FALSE(parseRecording(c.text, r, why, small)) << c.text.substr(0, 200);
    EXPECT_EQ(why.rfind(c.why, 0), 0u) << why;
  }
  Recording r;
  std::string why;
  // Exactly at the limits is still accepted: three inputs, the last on frame 100, and the end on
  // frame 100.
  EXPECT_TRUE(parseRecording(std::string(kHeader) + "1 key up\n2 key up\n100 key up\nend 100\n", r, why, small)) << why;
  // The shipped limits: twelve hours of frames, not the week an idle end once asked for.
  EXPECT_TRUE(parseRecording(std::string(kHeader) + "end 1296000\n", r, why)) << why;
  // At 30 frames a second 12 * 3600 * 30 is 1296000, the end accepted above, and 7 * 24 * 3600 *
  // 30 is 18144000, refused here.
  EXPECT_FALSE(parseRecording(std::string(kHeader) + "end 18144000\n", r, why));
  EXPECT_NE(why.find("beyond"), std::string::npos) << why;
}

TEST(Replay, TheProgramRefusesAnOversizedRecordingWithoutReadingIt) {
  TempDir d;
  const std::string file = d.path + "/huge.txt";
  {
    std::ofstream(file) << kHeader;
  }
  // One byte over the default limit is the smallest size that has to be refused.
  std::filesystem::resize_file(file, RecordingLimits{}.bytes + 1);  // sparse: nothing to read but zeros
  std::string out;
  EXPECT_EQ(runBinary("--headless --replay " + file, out), 2) << out;
  EXPECT_NE(out.find("larger than a recording may be (64 MB)"), std::string::npos) << out;
}

// The recorder stops at the limits a replay keeps, with an end line, so what
// it writes always replays.
TEST(Replay, TheRecorderStopsAtTheLimitsAndWhatItWroteReplays) {
  struct Case {
    const char* name;
    RecordingLimits limits;
    // The end frame expected in the file. 0 means it is not fixed beforehand, since in the bytes
    // case it depends on how long the written lines are.
    uint64_t end;
  } cases[] = {{"inputs", {100000, 5, 1 << 20}, 5}, {"frames", {40, 1000, 1 << 20}, 40}, {"bytes", {100000, 1000, 700}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir d;
    const std::string file = d.path + "/rec.txt";
    Options opt;
    opt.record = file;
    HostOptions ho = memoryHost();
    ReplaySession s(c.limits);
    std::string why;
    ASSERT_TRUE(s.prepare(opt, ho, why)) << why;
    Harness h(std::move(ho));
    s.attach(h.host);
    // One move and one frame per round, so with a limit of 5 inputs the moves of frames 0 to 4 are
    // kept and the sixth, on frame 5, stops the recorder: end 5. Sixty rounds also pass the 40
    // frame limit.
    for (int i = 0; i < 60; ++i) {
      h.host.stage.pointerMove(10 + i, 20 + i);
      h.host.frame();
    }
    // Checked before finish, because the recorder must have stopped by itself.
    EXPECT_FALSE(s.recording());
    ASSERT_TRUE(s.finish(why)) << why;
    const std::string text = readText(file);
    Recording r;
    ASSERT_TRUE(parseRecording(text, r, why, c.limits)) << why << "\n" << text;
    ASSERT_TRUE(r.end);
    if (c.end) {
      EXPECT_EQ(*r.end, c.end);
    }
    // The size includes the closing remark and the end line, so the recorder has to stop early
    // enough to leave room for both.
    EXPECT_LE(text.size(), c.limits.bytes);
    EXPECT_LE(r.inputs.size(), c.limits.inputs);
    EXPECT_NE(text.find("# the recording stopped here"), std::string::npos);
  }
}

// In the window a replay whose remaining lines are only idle frames gives
// the player the game at once, not after the recording's end frame.
TEST(Replay, WhenOnlyIdleFramesRemainThePlayerTakesOver) {
  TempDir d;
  const std::string file = d.path + "/idle.txt";
  // The only input is on frame 2; after it come nearly a million idle frames, more than nine hours
  // at 30 a second.
  std::ofstream(file) << kHeader << "2 move 30 40\nend 1000000\n";
  Options opt;
  opt.replay = file;
  HostOptions ho = memoryHost();
  ReplaySession s;
  std::string why;
  ASSERT_TRUE(s.prepare(opt, ho, why)) << why;
  Harness h(std::move(ho));
  s.attach(h.host);
  h.host.stage.pointerMove(5, 5);  // the recording has the pointer
  // While the replay is running, a move from outside is ignored and the pointer stays where the
  // recording has it.
  EXPECT_NE(h.host.stage.mouseX(), 5);
  EXPECT_TRUE(s.playing());
  // Three frames cover frames 0, 1 and 2, just enough for the recorded move to be applied and the
  // replay to find nothing but idle frames left.
  h.host.frames(3);
  EXPECT_EQ(h.host.stage.mouseX(), 30);
  EXPECT_FALSE(s.playing());
  h.host.stage.pointerMove(5, 6);  // the player's now
  EXPECT_EQ(h.host.stage.mouseY(), 6);
}

}  // namespace
}  // namespace qm::test
