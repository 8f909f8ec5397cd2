/*
 * Runs the version check and the two-stage profile reset against an in-memory store, and against a
 * real file where durability or locking matters. The tests write field tables into the profile
 * store and the slots, call s0_init and then s0_init_2, and compare what is left with a second
 * table. For an older profile the order counts: the first stage leaves verson alone, so the second
 * still sees an old profile, finishes the reset and stamps the current version. The last test
 * starts the game's storage over and over while a child process keeps locking the same file.
 */
#include "sl/SL.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qm {
namespace {

using Fields = std::vector<std::pair<std::string, Value>>;

Value list(int n, int v) { return Value(std::vector<int>(static_cast<size_t>(n), v)); }
// The reset form of one seen-scene mark: null in front, then six zeros.
Value plotEntry() { return Value::array({nullptr, 0, 0, 0, 0, 0, 0}); }

// What the first-stage check must leave in the profile.
const Fields& stage1Defaults() {
  // Built on first use and kept until exit, so the returned reference stays valid. time_s is an
  // empty list here; stage two later makes it 36 zeros.
  static const Fields f = {
      {"跳过片头", false},        {"showPath", false},        {"showTipsBox", true},
      {"huimu", 1},               {"firstTime", true},        {"ID", "佚名玩家"},
      {"knowName", list(18, 0)},  {"dress", list(18, 0)},     {"time_s", Value::array()},
      {"time", Value::array()},   {"level", Value::array()},  {"player", Value::array()},
      {"autoMove", Value::array()}, {"total", 0},             {"totalTime", 0},
  };
  return f;
}

// A profile of an older game, played a lot, with every slot in use.
const Fields& playedProfile() {
  // Each field that the reset manages differs here from its reset value, so one that the reset
  // skips cannot pass by accident.
  static const Fields f = {
      {"verson", 0.13},
      {"跳过片头", true},
      {"showPath", true},
      {"showTipsBox", false},
      {"huimu", 3},
      {"firstTime", false},
      {"ID", "小明"},
      {"knowName", list(18, 1)},
      {"dress", list(18, 2)},
      {"endingGot", list(36, 1)},
      {"score", list(36, 80)},
      {"time_s", list(36, 120)},
      {"time", Value::array({"2023-01-02"})},
      {"level", Value::array({"第一章"})},
      {"player", Value::array({"小明"})},
      {"autoMove", Value::array({"on"})},
      {"total", 7},
      {"totalTime", 3600},
      {"plot_done", Value::array({Value::array({Value::array({"seen", 1, 1, 0, 0, 0, 0})})})},
      {"showTips", true},
      {"muisc", 0.3},
      {"sound", 0.7},
  };
  return f;
}

// Hands out a reference into the table, so a test can change one expected value. Use it before any
// push_back, which may move the entries. A misspelt name throws instead of quietly adding a field.
Value& in(Fields& f, const std::string& name) {
  for (auto& [n, v] : f)
    if (n == name) return v;
  throw std::logic_error("no field " + name + " in the table");
}

// Checks just the fields named in `want`; extra fields in the store go unnoticed. A missing field
// ends this helper, not the calling test, and the fields after it are not compared.
void expectFields(const Store& s, const Fields& want) {
  for (const auto& [name, v] : want) {
    SCOPED_TRACE(name);
    const auto got = s.get(name);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, v);
    EXPECT_EQ(got->dump(), v.dump());  // 0 must not become 0.0, nor 0.14 an integer
  }
}

class SLTest : public ::testing::Test {
 protected:
  void fillProfile(const Fields& f) {
    for (const auto& [name, v] : f) sl.s0().set(name, v);
  }
  // Each slot's level is its own number, so a mix-up between slots would show as well as a loss.
  void fillSlots() {
    for (int i = 1; i <= SL::kSlotCount; ++i) {
      sl.slot(i).set("level", i);
      sl.slot(i).set("photo", Value::binary({1, 2, 3}));
    }
  }
  void expectSlotsEmpty() {
    for (int i = 1; i <= SL::kSlotCount; ++i) EXPECT_TRUE(sl.slot(i).fields().empty()) << "slot " << i;
  }
  // A missing field reads as the text "absent", so a comparison fails with a readable value and no
  // empty optional is dereferenced.
  Value field(const std::string& name) { return sl.s0().getOr(name, "absent"); }

  // Must stay above sl, which is constructed from it; members are built in this order and
  // destroyed in reverse.
  StoreDb db{":memory:"};
  SL sl{db};
};

TEST_F(SLTest, OlderProfileIsResetInTwoStages) {
  Fields old = playedProfile();
  fillProfile(old);
  fillSlots();

  sl.s0_init();
  expectFields(sl.s0(), stage1Defaults());
  expectSlotsEmpty();
  // Stage two's fields, verson and the unmanaged settings are untouched.
  expectFields(sl.s0(), {{"verson", 0.13},
                         {"endingGot", list(36, 1)},
                         {"score", list(36, 80)},
                         {"plot_done", in(old, "plot_done")},
                         {"showTips", true},
                         {"muisc", 0.3},
                         {"sound", 0.7}});

  // Each number is the length of one inner list of plot_done: {2, 0, 3} gives two fresh entries,
  // an empty list and three fresh entries.
  sl.s0_init_2({2, 0, 3});
  expectFields(sl.s0(), {{"verson", SL::kGameVersion},
                         {"endingGot", list(36, 0)},
                         {"score", list(36, 0)},
                         {"time_s", list(36, 0)},
                         {"plot_done", Value::array({Value::array({plotEntry(), plotEntry()}), Value::array(),
                                                     Value::array({plotEntry(), plotEntry(), plotEntry()})})},
                         {"ID", "佚名玩家"},
                         {"muisc", 0.3}});
}

TEST_F(SLTest, CurrentProfileIsLeftAloneByBothChecks) {
  fillProfile(playedProfile());
  sl.s0().set("verson", SL::kGameVersion);
  fillSlots();
  sl.s0_init();
  // Had the second stage run, plot_done would now be one list of four fresh entries instead of the
  // played one.
  sl.s0_init_2({4});
  Fields want = playedProfile();
  in(want, "verson") = SL::kGameVersion;
  expectFields(sl.s0(), want);
  for (int i = 1; i <= SL::kSlotCount; ++i) EXPECT_EQ(sl.slot(i).get("level"), Value(i));
}

TEST_F(SLTest, ForcedResetRedoesOnlyTheSecondStage) {
  fillProfile(playedProfile());
  sl.s0().set("verson", SL::kGameVersion);
  fillSlots();

  // Empties the slots and sets verson to 0, which counts as older, so the next s0_init_2 does its
  // reset. s0_init is left out here: with verson 0 it would reset ID and the other first-stage
  // fields too.
  sl.forcedReset();
  expectFields(sl.s0(), {{"verson", 0}, {"ID", "小明"}, {"endingGot", list(36, 1)}});
  expectSlotsEmpty();

  sl.s0_init_2({1});
  expectFields(sl.s0(), {{"verson", SL::kGameVersion},
                         {"endingGot", list(36, 0)},
                         {"score", list(36, 0)},
                         {"time_s", list(36, 0)},
                         {"plot_done", Value::array({Value::array({plotEntry()})})},
                         // stage one's fields keep the player's values
                         {"ID", "小明"},
                         {"showPath", true},
                         {"huimu", 3},
                         {"total", 7},
                         {"time", Value::array({"2023-01-02"})}});
}

TEST_F(SLTest, FreshProfileGetsEveryResetValue) {
  sl.s0_init();
  sl.s0_init_2({3, 1});
  Fields want = stage1Defaults();
  in(want, "time_s") = list(36, 0);  // stage two overrides stage one's empty list
  want.push_back({"verson", SL::kGameVersion});
  want.push_back({"endingGot", list(36, 0)});
  want.push_back({"score", list(36, 0)});
  want.push_back({"plot_done", Value::array({Value::array({plotEntry(), plotEntry(), plotEntry()}),
                                             Value::array({plotEntry()})})});
  expectFields(sl.s0(), want);
  // expectFields cannot see surplus fields, so the count does: 15 from stage one plus 4 new ones
  // from stage two. time_s is in both stages and counts once.
  EXPECT_EQ(sl.s0().fields().size(), want.size()) << "a field with no reset value was written";
  for (const char* untouched : {"showTips", "muisc", "sound"}) EXPECT_FALSE(sl.s0().has(untouched)) << untouched;
}

// Only a version this game can read as older resets anything; a damaged
// one keeps every field and slot, says so, and is repaired.
TEST_F(SLTest, OnlyAReadableOlderVersionResetsADamagedOneKeepsEverything) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    std::optional<Value> verson;
    SL::Version version;
  } cases[] = {
      {"older", 0.13, SL::Version::Older},
      {"forced reset", 0, SL::Version::Older},
      {"current", SL::kGameVersion, SL::Version::Current},
      {"absent", std::nullopt, SL::Version::Damaged},
      {"minus one", -1, SL::Version::Damaged},
      {"NaN", std::numeric_limits<double>::quiet_NaN(), SL::Version::Damaged},
      {"infinite", inf, SL::Version::Damaged},
      {"as text", "0.14", SL::Version::Damaged},
      {"a list", Value::array({0.14}), SL::Version::Damaged},
      {"newer", 0.14000001, SL::Version::Damaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case ended with a current verson; without this the "absent" case would find
    // that one.
    sl.s0().clear();
    sl.s0().set("ID", "小明");
    sl.s0().set("endingGot", list(36, 1));
    if (c.verson) sl.s0().set("verson", *c.verson);
    fillSlots();
    EXPECT_EQ(sl.version(), c.version);
    EXPECT_EQ(sl.versionNotice().empty(), c.version != SL::Version::Damaged);
    sl.s0_init();
    sl.s0_init_2({1});
    // Traced for 0.13: ID goes back to the default, endingGot to 36 zeros, and the slots lose
    // their level. For -1 the name, the 36 ones and the slots all stay, and just verson is
    // rewritten.
    const bool reset = c.version == SL::Version::Older;
    EXPECT_EQ(field("ID"), Value(reset ? "佚名玩家" : "小明"));
    EXPECT_EQ(field("endingGot"), list(36, reset ? 0 : 1));
    for (int i = 1; i <= SL::kSlotCount; ++i) EXPECT_EQ(sl.slot(i).has("level"), !reset) << "slot " << i;
    EXPECT_EQ(field("verson"), Value(SL::kGameVersion));
    EXPECT_EQ(sl.version(), SL::Version::Current);
  }
}

// Nothing stored at all is a new profile, reset as an older one; a restart
// before the first play finds it older, not damaged.
TEST_F(SLTest, ANewProfileIsResetAndStaysResettableUntilThePlayStamps) {
  EXPECT_EQ(sl.version(), SL::Version::New);
  EXPECT_EQ(sl.versionNotice(), "");
  sl.s0_init();
  EXPECT_EQ(field("ID"), Value("佚名玩家"));
  // Fields without a verson would count as damaged, so stage one must have stored an older version
  // in the empty profile.
  EXPECT_EQ(sl.version(), SL::Version::Older);
  sl.s0().set("ID", "小明");
  sl.s0_init();  // the next start, still before a play
  EXPECT_EQ(field("ID"), Value("佚名玩家"));
  // Slots without any profile: not new, damaged.
  sl.s0().clear();
  // One field in a slot is enough to rule out a new profile, whose reset would empty that slot.
  sl.slot(3).set("saved", 1);
  EXPECT_EQ(sl.version(), SL::Version::Damaged);
}

TEST_F(SLTest, SlotNumbersMapToTheirStores) {
  EXPECT_EQ(sl.s0().name(), "vkt3_0");
  EXPECT_EQ(sl.slot(1).name(), "vkt3_1");
  EXPECT_EQ(sl.slot(18).name(), "vkt3_18");
  // Store 0 is the profile, so it must not be reachable as a slot.
  EXPECT_THROW(sl.slot(0), std::out_of_range);
  EXPECT_THROW(sl.slot(19), std::out_of_range);
}

TEST(SLFileTest, ResetIsDurableAfterCommit) {
  // mkdtemp writes the final name into this array, so it has to be writable.
  char tmpl[] = "/tmp/qm-sl-test-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl, path = dir + "/quillmere.sqlite3";
  {
    StoreDb db(path);
    db.store(0).set("verson", 0.13);
    db.store(0).set("ID", "小明");
    db.store(12).set("level", 4);
  }
  {
    // Each block closes its database before the next opens the file, so the last one sees what
    // reached the disk and not what was in memory.
    StoreDb db(path);
    SL sl(db);
    sl.s0_init();
    sl.s0_init_2({1});
    ASSERT_TRUE(db.commit());
  }
  {
    StoreDb db(path);
    const auto v = db.store(0).get("verson");
    ASSERT_TRUE(v.has_value());
    EXPECT_TRUE(v->is_number_float());
    EXPECT_EQ(*v, Value(SL::kGameVersion));
    EXPECT_EQ(db.store(0).get("ID"), Value("佚名玩家"));
    // Removed fields have to be deleted in the file too, or the old slot would come back at the
    // next start.
    EXPECT_TRUE(db.store(12).fields().empty());
  }
  std::filesystem::remove_all(dir);
}


// Another process holds short exclusive locks (3 or 30 ms, gaps of 1.5 ms)
// while the game opens its file and runs the start-up check, over and over
// at random moments: no start may leave fewer slots or seen-scene marks in
// the file. A read that stopped early used to look like an empty profile,
// whose reset then wiped every slot.
TEST(SLFileTest, StartsAmongAnotherProcesssShortLocksNeverLoseSlotsOrMarks) {
  char tmpl[] = "/tmp/qm-sl-test-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl, path = dir + "/quillmere.sqlite3";
  // Unlike a fresh entry, so a wrongful reset of plot_done shows at the end.
  const Value marks = Value::array({Value::array({Value::array({nullptr, 2, 0, 1, 0, 0, 0})})});
  {
    StoreDb db(path);
    db.store(0).set("verson", SL::kGameVersion);
    db.store(0).set("plot_done", marks);
    for (int i = 1; i <= SL::kSlotCount; ++i) {
      db.store(i).set("saved", 1);
      // About 108,000 characters over 18 slots, so reading the file takes many steps and a lock
      // has more chances to fall in the middle.
      for (int k = 0; k < 20; ++k) db.store(i).set("f" + std::to_string(k), std::string(300, char('a' + k)));
    }
  }
  // No database is open here: SQLite connections must not be carried across a fork. The child
  // never leaves its loop, so it cannot run on into the test code.
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    sqlite3* w = nullptr;
    sqlite3_open(path.c_str(), &w);
    sqlite3_busy_timeout(w, 1000);
    for (int k = 0;; ++k) {
      sqlite3_exec(w, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
      // Every third lock is the long one. Three rounds hold the file for about 30 + 3 + 3 = 36 ms
      // and leave it free for 4.5 ms.
      usleep(k % 3 == 0 ? 30000 : 3000);
      sqlite3_exec(w, "COMMIT", nullptr, nullptr, nullptr);
      usleep(1500);
    }
  }
  // A fixed seed repeats the same delays, though the scheduling still varies between runs.
  std::mt19937 rng(7);
  int starts = 0, lost = 0;
  const auto t0 = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - t0 < std::chrono::seconds(3) && lost == 0) {
    usleep(useconds_t(std::uniform_int_distribution<int>(0, 20000)(rng)));
    ++starts;
    {
      StoreDb db(path);
      SL sl(db);
      sl.s0_init();
    }  // the last commit, as at the end of a run
    // Counts through a plain connection, so a short read inside StoreDb cannot hide a loss or fake
    // one. Its busy handler retries up to 20000 times at 200 µs, at least 4 s.
    sqlite3* r = nullptr;
    sqlite3_open(path.c_str(), &r);
    // Poll often: the gaps between the locks are short.
    sqlite3_busy_handler(r, [](void*, int n) { return n < 20000 ? (usleep(200), 1) : 0; }, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(r, "SELECT count(*) FROM store_fields WHERE field = 'saved'", -1, &st, nullptr);
    // A count that could not be read becomes -1, which fails the test like a lost slot and ends
    // the loop.
    const int saved = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    sqlite3_close(r);
    lost += saved != SL::kSlotCount;
    EXPECT_EQ(saved, SL::kSlotCount) << "start " << starts;
  }
  // The writer has to go before the final read. Its death releases any lock it holds, and waitpid
  // reaps it.
  kill(writer, SIGKILL);
  waitpid(writer, nullptr, 0);
  {
    StoreDb db(path);
    EXPECT_EQ(db.store(0).get("plot_done"), marks);
  }
  std::printf("%d starts among short locks\n", starts);
  // Guards against an empty pass, where the locks let hardly any start through in the three
  // seconds.
  EXPECT_GE(starts, 20);
  std::filesystem::remove_all(dir);
}
}  // namespace
}  // namespace qm
