// The save file at a start of the game: a damaged profile version, a second
// copy, another process's short locks, a hostile thumbnail. Whatever comes,
// no start leaves fewer slots or seen-scene marks in the file.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "runtime/Jpeg.h"
#include "sl/SL_data.h"
#include "tests/camera/HostileJpeg.h"
#include "tests/e2e/SaveHarness.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

// The profile's seen-scene marks the file starts with.
const Value kMarks = Value::array({Value::array({Value::array({nullptr, 1, 0, 2, 0, 0, 0})}),
                                   Value::array({Value::array({nullptr, 0, 3, 0, 0, 0, 0})})});

// A file with a play saved in all 18 slots and marks in the profile, made
// once per test program; each test copies it into its own folder.
const std::string& eighteenSlots() {
  static TempDir dir;
  static const std::string file = [] {
    HostOptions o = testHost();
    o.dataDir = dir.path;
    SaveHarness h(std::move(o));
    h.startPlay();
    for (int i = 1; i <= 18; ++i) SL_data::save(h.ctx(), h.ctx().sl.slot(i));
    h.ctx().sl.s0().set("plot_done", kMarks);
    return dir.path + "/quillmere.sqlite3";
  }();
  return file;
}

struct Folder : TempDir {
  Folder() { fs::copy_file(eighteenSlots(), file()); }
  std::string file() const { return path + "/quillmere.sqlite3"; }
  void sql(const std::string& s) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, s.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << s;
    sqlite3_close(db);
  }
  HostOptions host() const {
    HostOptions o = testHost();
    o.dataDir = path;
    return o;
  }
};

// The slots that hold a play, and the marks, as a fresh open finds them in
// a file.
int savedSlots(const std::string& file) {
  StoreDb db(file);
  int n = 0;
  for (int i = 1; i <= 18; ++i) n += db.store(i).getOr("saved", 0) == Value(1);
  return n;
}
Value marks(const std::string& file) {
  StoreDb db(file);
  return db.store(0).getOr("plot_done", Value());
}

std::string startNotice(Harness& h) {
  DisplayObject* msg = h.host.stage.find("/mc/t_storeNotice");
  return msg && msg->asText() ? msg->asText()->text() : std::string();
}

TEST(SaveFileStart, ADamagedVersionFieldKeepsEverySlotAndSaysSo) {
  ASSERT_EQ(savedSlots(eighteenSlots()), 18);
  struct Case {
    const char* what;
    const char* sql;
  } cases[] = {
      {"missing", "DELETE FROM store_fields WHERE store = 'vkt3_0' AND field = 'verson'"},
      {"minus one", "UPDATE store_fields SET value = x'20' WHERE store = 'vkt3_0' AND field = 'verson'"},
      {"a text", "UPDATE store_fields SET value = x'64302E3134' WHERE store = 'vkt3_0' AND field = 'verson'"},
      {"NaN", "UPDATE store_fields SET value = x'F97E00' WHERE store = 'vkt3_0' AND field = 'verson'"},
      {"bytes that do not decode", "UPDATE store_fields SET value = x'1F' WHERE store = 'vkt3_0' AND field = 'verson'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Folder f;
    f.sql(c.sql);
    {
      SaveHarness h(f.host());
      EXPECT_NE(startNotice(h).find("版本记录已损坏"), std::string::npos) << startNotice(h);
      h.toMenu();
      h.host.frames(5);
      EXPECT_EQ(h.ctx().sl.s0().getOr("verson", Value()), Value(SL::kGameVersion)) << "repaired";
    }
    EXPECT_EQ(savedSlots(f.file()), 18);
    EXPECT_EQ(marks(f.file()), kMarks);
  }
  // A readable older version still empties the slots, as the game's rule has it.
  Folder f;
  f.sql("UPDATE store_fields SET value = x'FB3FC0A3D70A3D70A4' WHERE store = 'vkt3_0' AND field = 'verson'");  // 0.13
  {
    SaveHarness h(f.host());
    EXPECT_EQ(startNotice(h), "");
    h.toMenu();
  }
  EXPECT_EQ(savedSlots(f.file()), 0);
}

// One copy per data folder: the second says so on the start screen, lists
// what the first has saved, and never writes the file; what the first
// writes meanwhile is kept.
TEST(SaveFileStart, ASecondCopyRunsInMemoryAndSaysSo) {
  Folder f;
  auto first = std::make_unique<SaveHarness>(f.host());
  first->toMenu();
  {
    SaveHarness second(f.host());
    EXPECT_EQ(startNotice(second), "另一个游戏窗口正在使用这份存档，本次游戏进度将不会保存。");
    EXPECT_FALSE(second.host.db->persistent());
    second.toMenu();
    second.click("t_loadGame");
    ASSERT_TRUE(second.screenOpen());
    EXPECT_EQ(second.screenOpen()->slotState(7), SaveLoad::SlotState::Saved);
    second.click("SaveLoad/back_btn");
    // What the second copy does stays in its memory.
    second.ctx().sl.forcedReset();
    second.ctx().sl.s0().set("plot_done", Value::array());
    second.host.frames(3);
    first->ctx().sl.s0().set("ID", "第一个");
    first->host.frames(3);
  }
  first.reset();
  EXPECT_EQ(savedSlots(f.file()), 18);
  EXPECT_EQ(marks(f.file()), kMarks);
  StoreDb db(f.file());
  EXPECT_EQ(db.store(0).get("ID"), Value("第一个"));
}

// A thumbnail unlike the game's own (progressive, many scans) is never
// decoded: its slot is listed damaged, the others as they are.
TEST(SaveFileStart, AManyScanProgressiveThumbnailShowsItsSlotDamaged) {
  Folder f;
  {
    StoreDb db(f.file());
    db.store(5).set("pic", Value::binary(withRepeatedLastScan(progressiveJpeg(busyPicture(600, 400)), 300)));
  }
  SaveHarness h(f.host());
  h.toMenu();
  h.click("t_loadGame");
  h.dismissHelp();
  SaveLoad* sl = h.screenOpen();
  ASSERT_TRUE(sl);
  EXPECT_EQ(sl->slotState(5), SaveLoad::SlotState::Damaged);
  EXPECT_EQ(sl->clip()->find("b5/m")->asText()->text(), "档案已损坏");
  EXPECT_EQ(sl->clip()->find("b5/pic"), nullptr);
  for (int i : {4, 6}) {
    EXPECT_EQ(sl->slotState(i), SaveLoad::SlotState::Saved) << i;
    EXPECT_NE(sl->clip()->find("b" + std::to_string(i) + "/pic"), nullptr) << i;
  }
}

// Another process holds short exclusive locks (30 or 3 ms, gaps of 1.5 ms),
// beginning at a random moment in the first 50 ms of a start; the game
// starts and reaches the profile check. No start leaves fewer slots or
// marks in the file. (tools/probe_saves.py runs the real program many
// more times.)
TEST(SaveFileStart, StartsAmongAnotherProcesssShortLocksNeverLoseSlotsOrMarks) {
  Folder f;
  std::mt19937 rng(2024);
  const auto t0 = std::chrono::steady_clock::now();
  int starts = 0;
  while (starts < 3 || (starts < 60 && std::chrono::steady_clock::now() - t0 < std::chrono::seconds(2))) {
    ++starts;
    const int delayUs = std::uniform_int_distribution<int>(0, 50000)(rng);
    // Locks of 30 ms as reported, and of 3 ms, whose gaps a check of the
    // file slips through more often, so that a read behind them is tried.
    const int holdUs = starts % 3 == 0 ? 30000 : 3000;
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      usleep(useconds_t(delayUs));
      sqlite3* w = nullptr;
      sqlite3_open(f.file().c_str(), &w);
      sqlite3_busy_timeout(w, 1000);
      for (;;) {
        sqlite3_exec(w, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        usleep(useconds_t(holdUs));
        sqlite3_exec(w, "COMMIT", nullptr, nullptr, nullptr);
        usleep(1500);
      }
    }
    // The start itself begins somewhere in the same 50 ms, so that some
    // open the file while the locks come and go.
    usleep(useconds_t(std::uniform_int_distribution<int>(0, 50000)(rng)));
    {
      SaveHarness h(f.host());
      h.click("/mc/t_chinese");
      h.click("/mc");  // the profile check
      h.host.frames(10);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    ASSERT_EQ(savedSlots(f.file()), 18) << "start " << starts;
    ASSERT_EQ(marks(f.file()), kMarks) << "start " << starts;
  }
  std::printf("%d starts among short locks\n", starts);
}

}  // namespace
}  // namespace qm::test
