/*
 * Drives StoreDb and its Stores against real SQLite files and checks what survives a reopen, a
 * lock, a damaged file, a second copy or a killed process. A typical test writes through a
 * StoreDb, lets it go out of scope so that its destructor commits and gives up the file, then
 * looks at the result through a new StoreDb, through plain SQL in RawDb, or as raw bytes. The
 * inner scopes are therefore part of the tests: a StoreDb opened while another still holds the
 * file is a second copy that never writes. The codec tests need no file and pass encoded bytes
 * straight to StoreDb::decode. The fixtures give each file test its own folder and, where files
 * are moved aside, a fixed clock that makes the new names predictable.
 */
#include "runtime/Store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace qm {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as "", the same as an empty one, so a test that must tell
// them apart checks fs::exists as well.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole content. The stream closes on return, so the bytes are in the file before the
// next StoreDb or RawDb opens it.
void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Direct access to a database file, bypassing StoreDb.
class RawDb {
 public:
  // sqlite3_open creates a missing database, which makeForeignDb relies on to build its files from
  // nothing.
  explicit RawDb(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
  ~RawDb() { sqlite3_close(db_); }
  // A failed ASSERT returns from exec only, not from the test that called it. A caller that must
  // stop has to ask HasFatalFailure, as the bad-file test does after building its file.
  void exec(const std::string& sql) {
    char* err = nullptr;
    ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << sql << ": " << (err ? err : "");
  }
  // First column of the first row, as text; "" when there is no row.
  std::string scalar(const std::string& sql) {
    // A statement that cannot be prepared, a result without rows and a NULL all give "". Tests
    // compare with "0" or "ok", so an unreadable table cannot pass for an empty one.
    sqlite3_stmt* st = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW &&
        sqlite3_column_text(st, 0))
      out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    // Also reached when the prepare failed; finalizing a null statement does nothing. A statement
    // left open would keep sqlite3_close from closing the connection.
    sqlite3_finalize(st);
    return out;
  }
  // Plants bytes the encoder would not write. The store_fields table must already exist, so a
  // StoreDb has to have opened the path before this is called.
  void putRaw(const std::string& store, const std::string& field, const std::string& bytes) {
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO store_fields VALUES (?1, ?2, ?3)", -1, &st, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(st, 1, store.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, field.c_str(), -1, SQLITE_TRANSIENT);
    // Bound with an explicit length, so NUL bytes arrive intact. An empty string gives a blob of
    // length zero, not NULL, because data() is never a null pointer.
    sqlite3_bind_blob(st, 3, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
  }

 private:
  sqlite3* db_ = nullptr;
};

// Gives each test a new folder with no database in it yet. Journals, the lock file and files moved
// aside all land next to path_, so removing the folder removes them too.
class StoreFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X in place, so this has to be a writable array and not a pointer
    // to a literal.
    char tmpl[] = "/tmp/qm-store-test-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    path_ = dir_ + "/quillmere.sqlite3";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The folder's files, but for the lock file a StoreDb leaves there.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename() != "quillmere.sqlite3.lock") names.push_back(e.path().filename().string());
    // A directory iterator promises no order; sorting lets the tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string dir_, path_;
};

// Same value, same kinds: nlohmann's == alone calls 1 and 1.0 equal, and
// dump() tells them (and -0.0, and binary subtypes) apart.
void expectSameValue(const Value& want, const Value& got) {
  // Needed beside the dump() comparison: dump() writes infinity as null, so the text alone would
  // not tell the two apart.
  EXPECT_EQ(got, want);
  EXPECT_EQ(got.dump(), want.dump());
  EXPECT_EQ(got.is_number_float(), want.is_number_float());
  EXPECT_EQ(got.is_binary(), want.is_binary());
}

// Holds 0 to 255 once each, so a byte string that is cut, re-encoded as text or stopped at a NUL
// cannot come back equal.
std::vector<uint8_t> everyByte() {
  std::vector<uint8_t> b(256);
  std::iota(b.begin(), b.end(), uint8_t{0});
  return b;
}

// ---- values ---------------------------------------------------------------

TEST_F(StoreFileTest, EveryKindOfValueSurvivesCommitAndReopen) {
  // Each name is used as a field name in the same store. It must stay unique, since the number of
  // fields after the reopen is compared with cases.size().
  const std::vector<std::pair<std::string, Value>> cases = {
      {"integer", 42},
      {"negative", -7},
      {"int64Min", std::numeric_limits<int64_t>::min()},
      {"uint64Max", std::numeric_limits<uint64_t>::max()},
      {"real", 0.14},
      {"wholeReal", 1.0},  // must stay a real, not turn into 1
      {"negativeZero", -0.0},
      {"denormal", 5e-324},
      {"largest", std::numeric_limits<double>::max()},
      {"infinity", std::numeric_limits<double>::infinity()},
      {"true", true},
      {"false", false},
      {"null", nullptr},
      {"chinese", "佚名玩家，第二章「雾港」"},
      {"emptyText", ""},
      {"textWithNul", std::string("a\0b", 3)},
      {"emptyList", Value::array()},
      {"mixedList", Value::array({1, 0.5, "二", nullptr, false, Value::array({nullptr, Value::array({3})}),
                                  Value::binary({0, 255})})},
      {"lists36", Value(std::vector<int>(36, 0))},
      {"object", Value{{"名字", "甲"}, {"n", Value::array({nullptr, 2.5})}}},
      {"bytes", Value::binary(everyByte())},
      {"bytesWithSubtype", Value::binary(everyByte(), 7)},
      {"emptyBytes", Value::binary({})},
  };
  {
    StoreDb db(path_);
    ASSERT_TRUE(db.persistent());
    for (const auto& [field, v] : cases) db.store(5).set(field, v);
    db.store(0).set("verson", 0.14);
    ASSERT_TRUE(db.commit());
    EXPECT_FALSE(db.dirty());
  }
  // The first StoreDb is gone by now, so these values come from the file and not from the memory
  // of the object that set them.
  StoreDb db(path_);
  EXPECT_TRUE(db.movedAsidePath().empty());
  EXPECT_TRUE(db.openMessage().empty());
  EXPECT_EQ(db.store(5).fields().size(), cases.size());
  for (const auto& [field, want] : cases) {
    SCOPED_TRACE(field);
    auto got = db.store(5).get(field);
    ASSERT_TRUE(got.has_value());
    expectSameValue(want, *got);
  }
  ASSERT_TRUE(db.store(0).get("verson").has_value());
  expectSameValue(0.14, *db.store(0).get("verson"));
  EXPECT_TRUE(db.store(4).fields().empty()) << "fields leaked into a neighbouring store";
}

// Both fields are already rows in the file when they change again. The destructor therefore has to
// delete one row and replace another, not just insert new ones.
TEST_F(StoreFileTest, DestructorCommitsAndRemoveIsPersisted) {
  {
    StoreDb db(path_);
    db.store(2).set("a", 1);
    db.store(2).set("b", 2);
    ASSERT_TRUE(db.commit());
    db.store(2).remove("a");
    db.store(2).set("b", "changed");
    EXPECT_TRUE(db.dirty());
    // no commit: the destructor writes these
  }
  StoreDb db(path_);
  EXPECT_FALSE(db.store(2).has("a"));
  EXPECT_EQ(db.store(2).getOr("b", 0), Value("changed"));
  EXPECT_EQ(db.store(2).getOr("missing", "fallback"), Value("fallback"));
}

// Malformed input must give an empty optional rather than a value or an exception. The last case
// and the check after the loop sit on either side of the depth cap.
TEST(StoreCodecTest, UndecodableBytesAreRefused) {
  // nested(2) is 0x81 0x81 0x01, that is [[1]]: the depth counts the lists around the number, not
  // the number itself.
  auto nested = [](int depth) {
    std::vector<uint8_t> b(static_cast<size_t>(depth), 0x81);  // one-element list, again and again
    b.push_back(0x01);
    return b;
  };
  // The label of the last case spells out kMaxDepth + 1 as 65, so it has to change together with
  // the cap.
  const std::vector<std::pair<std::string, std::vector<uint8_t>>> cases = {
      {"empty", {}},
      {"text cut short", {0x65, 'a', 'b'}},
      {"list longer than the data", {0x9b, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01}},
      {"byte string longer than the data", {0x5b, 0x7f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
      {"trailing bytes", {0x01, 0x02}},
      {"reserved head", {0x1c}},
      {"stray break", {0xff}},
      {"unterminated open list", {0x9f, 0x01, 0x02}},
      {"object with a number key", {0xa1, 0x01, 0x02}},
      {"invalid UTF-8 text", {0x62, 0xc3, 0x28}},
      {"UTF-16 surrogate as UTF-8", {0x63, 0xed, 0xa0, 0x80}},
      {"tag on a number", {0xc6, 0x01}},
      {"garbage", {0xde, 0xad, 0xbe, 0xef, 0x00, 0x13, 0x37}},
      {"65 levels deep", nested(StoreDb::kMaxDepth + 1)},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(StoreDb::decode(bytes.data(), bytes.size()).has_value());
  }
  // Right at the cap is still a value.
  const auto deepest = nested(StoreDb::kMaxDepth);
  auto v = StoreDb::decode(deepest.data(), deepest.size());
  ASSERT_TRUE(v.has_value());
  const Value* inner = &*v;
  // Steps into the only element once per level. Ending on 1 shows that the full depth was decoded
  // and no level was dropped.
  for (int i = 0; i < StoreDb::kMaxDepth; ++i) inner = &(*inner)[0];
  EXPECT_EQ(*inner, Value(1));
}

TEST(StoreCodecTest, DepthCapCountsObjectsAndOpenEndedListsToo) {
  // {"k": {"k": ... 1}} and [_ [_ ... 1 ] ] (indefinite-length lists)
  auto objects = [](int depth) {
    std::vector<uint8_t> b;
    // One level is three bytes: an object with one entry, followed by its key "k". The next level
    // is that entry's value.
    for (int i = 0; i < depth; ++i) b.insert(b.end(), {0xa1, 0x61, 'k'});
    b.push_back(0x01);
    return b;
  };
  auto openLists = [](int depth) {
    std::vector<uint8_t> b(static_cast<size_t>(depth), 0x9f);
    b.push_back(0x01);
    // Each open-ended list needs its own closing byte, so as many follow the number as lists were
    // opened before it. With one missing, the data would be refused for being unterminated and not
    // for its depth.
    b.insert(b.end(), static_cast<size_t>(depth), 0xff);
    return b;
  };
  // The unary plus turns each captureless lambda into a plain function pointer. Two lambdas have
  // different types and could not share one initializer list otherwise.
  for (auto make : {+objects, +openLists}) {
    const auto ok = make(StoreDb::kMaxDepth);
    const auto tooDeep = make(StoreDb::kMaxDepth + 1);
    EXPECT_TRUE(StoreDb::decode(ok.data(), ok.size()).has_value());
    EXPECT_FALSE(StoreDb::decode(tooDeep.data(), tooDeep.size()).has_value());
  }
}

TEST(StoreCodecTest, SizeCapIsCheckedBeforeParsing) {
  // A well-formed byte string whose encoding is `total` bytes long.
  auto byteString = [](size_t total) {
    std::vector<uint8_t> b(total, 0x33);
    // The head takes five bytes, one for the type and four for the length. A total of 261
    // therefore leaves a length of 256, written high byte first as 0, 0, 1, 0.
    const auto len = static_cast<uint32_t>(total - 5);
    b[0] = 0x5a;  // byte string, 4-byte length
    for (int k = 0; k < 4; ++k) b[1 + k] = static_cast<uint8_t>(len >> (24 - 8 * k));
    return b;
  };
  // One byte over the cap but otherwise well formed, so its size is the only reason to refuse it.
  const auto over = byteString(StoreDb::kMaxValueBytes + 1);
  EXPECT_FALSE(StoreDb::decode(over.data(), over.size()).has_value());
  const auto atCap = byteString(StoreDb::kMaxValueBytes);
  auto v = StoreDb::decode(atCap.data(), atCap.size());
  ASSERT_TRUE(v.has_value());
  // The cap applies to the encoded size, head included, so the largest payload is five bytes
  // smaller than kMaxValueBytes.
  EXPECT_EQ(v->get_binary().size(), StoreDb::kMaxValueBytes - 5);
}

TEST_F(StoreFileTest, UndecodableStoredValueReadsAsAbsent) {
  {
    // Creates the table and ordinary rows for "broken" and "deep", which the raw writes below then
    // replace. Closing this StoreDb first keeps it from writing over them.
    StoreDb db(path_);
    db.store(0).set("good", 1);
    db.store(0).set("broken", 2);
    db.store(0).set("deep", 3);
  }
  {
    RawDb raw(path_);
    raw.putRaw("vkt3_0", "broken", std::string("\xde\xad\xbe\xef\x01", 5));
    // A well-formed value apart from its depth: 200 lists around a 1, well beyond kMaxDepth.
    raw.putRaw("vkt3_0", "deep", std::string(200, '\x81') + "\x01");
    raw.putRaw("vkt3_0", "empty", "");
    // A row under a store name that StoreDb does not have. It must neither make the open fail nor
    // appear in a real store.
    raw.putRaw("not_a_store", "x", std::string(1, '\x01'));
  }
  StoreDb db(path_);
  // A single value that cannot be decoded is no reason to give up the file: it stays in place and
  // the good field beside it still reads.
  EXPECT_TRUE(db.movedAsidePath().empty());
  Store& s = db.store(0);
  EXPECT_EQ(s.get("good"), Value(1));
  for (const char* f : {"broken", "deep", "empty"}) {
    SCOPED_TRACE(f);
    // has, get, getOr and fields must agree that the field is absent, or a caller could test for a
    // field and then fail to read it.
    EXPECT_FALSE(s.has(f));
    EXPECT_FALSE(s.get(f).has_value());
    EXPECT_EQ(s.getOr(f, "absent"), Value("absent"));
  }
  EXPECT_EQ(s.fields(), std::vector<std::string>{"good"});
  // Writing the field again replaces the broken row.
  s.set("broken", "fixed");
  ASSERT_TRUE(db.commit());
  // db is still open here, so this is a second copy and sees only what has been committed. That
  // makes the commit above necessary for the check.
  StoreDb again(path_);
  EXPECT_EQ(again.store(0).get("broken"), Value("fixed"));
}

// ---- clear ----------------------------------------------------------------

TEST_F(StoreFileTest, ClearRemovesEveryFieldButKeepsLaterWritesOfTheFrame) {
  {
    StoreDb db(path_);
    for (int i = 0; i < 10; ++i) db.store(7).set("f" + std::to_string(i), i);
    db.store(8).set("neighbour", true);
    ASSERT_TRUE(db.commit());

    // Never committed, and cleared in the same frame: it must not come back from the list of
    // pending changes.
    db.store(7).set("f3", "changed before the clear");
    db.store(7).clear();
    EXPECT_TRUE(db.store(7).fields().empty());
    db.store(7).set("after", "kept");
    // f5 also has an old row from the first commit. The file ends up right only if the clear takes
    // effect before the writes that came after it; the other way round would lose both "after" and
    // f5.
    db.store(7).set("f5", 55);
    ASSERT_TRUE(db.commit());
  }
  StoreDb db(path_);
  EXPECT_EQ(db.store(7).fields(), (std::vector<std::string>{"after", "f5"}));
  EXPECT_EQ(db.store(7).get("f5"), Value(55));
  EXPECT_EQ(db.store(8).get("neighbour"), Value(true));
}

TEST_F(StoreFileTest, ClearAloneCountsAsAChange) {
  {
    StoreDb db(path_);
    db.store(9).set("x", 1);
    ASSERT_TRUE(db.commit());
    // Nothing is set afterwards, so the clear itself has to mark the database dirty.
    db.store(9).clear();
    EXPECT_TRUE(db.dirty()) << "the app loop would skip the commit of a clear-only frame";
    ASSERT_TRUE(db.commit());
    EXPECT_FALSE(db.dirty());
  }
  RawDb raw(path_);
  // Counts rows in the file itself, because a field missing from a Store could also be one that is
  // only skipped on reading.
  EXPECT_EQ(raw.scalar("SELECT count(*) FROM store_fields WHERE store = 'vkt3_9'"), "0");
}

// ---- flush ----------------------------------------------------------------

TEST_F(StoreFileTest, FlushWritesAtOnceUnlessPending) {
  StoreOptions opt;
  // Makes flush answer Pending without writing, until setPendingFlush(false) turns that off.
  opt.pendingFlush = true;
  StoreDb db(path_, opt);
  // A separate connection sees only what is committed to the file, so it can tell a real write
  // from one that exists in db's memory alone.
  RawDb raw(path_);
  const std::string rows = "SELECT count(*) FROM store_fields WHERE field = 'photo'";

  db.store(3).set("photo", Value::binary(everyByte()));
  EXPECT_EQ(db.store(3).flush(4096), FlushResult::Pending);
  EXPECT_EQ(raw.scalar(rows), "0") << "a pending flush wrote to the file";
  EXPECT_TRUE(db.dirty()) << "a pending flush dropped the change";

  db.setPendingFlush(false);
  EXPECT_EQ(db.store(3).flush(4096), FlushResult::Flushed);
  EXPECT_EQ(raw.scalar(rows), "1") << "Flushed answered before the data reached the file";
  EXPECT_FALSE(db.dirty());
}

// ---- commit failure and locks -----------------------------------------------

TEST_F(StoreFileTest, FailedCommitKeepsChangesForTheNextOne) {
  StoreDb db(path_);
  db.store(1).set("kept", 1);
  RawDb other(path_);
  // An exclusive transaction on another connection keeps db from writing, so the commit fails
  // without any damage to the file.
  other.exec("BEGIN EXCLUSIVE");
  EXPECT_FALSE(db.commit());
  EXPECT_TRUE(db.dirty());
  other.exec("COMMIT");
  // Nothing is set again in between: the change from before the failed commit must still be
  // waiting here.
  EXPECT_TRUE(db.commit());
  EXPECT_EQ(other.scalar("SELECT count(*) FROM store_fields WHERE field = 'kept'"), "1");
}

TEST_F(StoreFileTest, LockedFileIsLeftAloneNotMovedAside) {
  {
    StoreDb db(path_);
    db.store(0).set("ID", "甲");
  }
  // Taken before the lock and compared at the end. The other connection changes nothing inside its
  // transaction, so any difference would come from the StoreDb that opened under the lock.
  const std::string before = readBytes(path_);
  RawDb other(path_);
  other.exec("BEGIN EXCLUSIVE");
  {
    StoreOptions o;
    o.openWaitMs = 100;  // the lock outlasts any wait
    StoreDb db(path_, o);
    EXPECT_TRUE(db.movedAsidePath().empty());
    EXPECT_FALSE(db.persistent());
    EXPECT_FALSE(db.openMessage().empty());
    // Gives the destructor something to commit. It must go to memory and leave the value in the
    // file as it was.
    db.store(0).set("ID", "乙");  // lives in memory only
  }
  other.exec("COMMIT");
  // A lock says nothing about the file being bad, so no copy with a corrupt name may appear beside
  // it.
  EXPECT_EQ(entries(), std::vector<std::string>{"quillmere.sqlite3"});
  EXPECT_EQ(readBytes(path_), before);
  StoreDb db(path_);
  EXPECT_EQ(db.store(0).get("ID"), Value("甲"));
}

// A FIFO, a directory or a device in place of the file or its journal: the
// open neither blocks nor touches anything; the game plays on in memory.
TEST_F(StoreFileTest, AFileThatIsNotARegularFileIsLeftAloneAndTheStoresLiveInMemory) {
  struct Case {
    const char* what;
    // Writes a real database first, so that the FIFO stands in for the journal of a file that is
    // otherwise good.
    bool withDb;
    std::function<void(const std::string&)> make;
  } cases[] = {
      {"FIFO as the file", false, [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
      {"FIFO as the journal", true, [](const std::string& p) { ASSERT_EQ(mkfifo((p + "-journal").c_str(), 0600), 0); }},
      {"FIFO as a journal without its file", false,
       [](const std::string& p) { ASSERT_EQ(mkfifo((p + "-journal").c_str(), 0600), 0); }},
      {"directory as the file", false, [](const std::string& p) { fs::create_directory(p); }},
      {"device as the file", false, [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    if (c.withDb) {
      StoreDb db(path_);
      db.store(0).set("ID", "甲");
    }
    c.make(path_);
    const std::vector<std::string> before = entries();
    // The open runs in a child because a blocked one would hang the whole test run. SIGALRM ends
    // the child, and WIFEXITED is then false in the parent.
    const pid_t pid = fork();
    if (pid == 0) {
      alarm(5);  // a blocked open dies here and fails the case
      StoreDb db(path_);
      db.store(0).set("ID", "乙");
      // A failed expectation in the child would not reach the parent's results, so the verdict
      // travels as the exit status. The commit must succeed too, although it only goes to memory.
      const bool ok = !db.persistent() && !db.openMessage().empty() && db.movedAsidePath().empty() && db.commit();
      // _exit skips destructors and exit handlers, so the child does not run the test framework's
      // clean-up a second time.
      _exit(ok ? 0 : 1);
    }
    int st = 0;
    ASSERT_EQ(waitpid(pid, &st, 0), pid);
    EXPECT_TRUE(WIFEXITED(st)) << "the open blocked";
    EXPECT_EQ(WIFEXITED(st) ? WEXITSTATUS(st) : -1, 0);
    EXPECT_EQ(entries(), before);
  }
}

// ---- bad files ------------------------------------------------------------

struct BadFile {
  // More than a label: a text that starts with "database with garbage" tells the test that the
  // file is our own and that its readable rows must be carried over.
  const char* what;
  std::function<void(const std::string& path)> make;
};

// Builds a valid SQLite file that StoreDb did not create, from whatever SQL the case passes in.
void makeForeignDb(const std::string& path, const std::string& setup) {
  RawDb raw(path);
  raw.exec(setup);
}

// Our own database with garbage over bytes [from, to) in the middle; page 1
// (header, application id) stays intact, so only quick_check can tell.
void makeDamagedDb(const std::string& path, size_t from, size_t to) {
  {
    StoreDb db(path);
    // Store, field and content all follow from i, so a reader can check a row from its name alone:
    // f20 lies in store 3 (1 + 20 % 18) and holds 900 times 'u'.
    for (int i = 0; i < 300; ++i) db.store(1 + i % 18).set("f" + std::to_string(i), std::string(900, 'a' + i % 26));
  }
  std::string bytes = readBytes(path);
  // The range must end more than a page before the end of the file, otherwise the loop could write
  // past the bytes or damage only the tail.
  ASSERT_GT(bytes.size(), to + 4096);
  // The pattern depends on the offset alone, so each run damages the file in the same way.
  for (size_t i = from; i < to; ++i) bytes[i] = static_cast<char>(0xA5 ^ (i * 31));
  writeBytes(path, bytes);
}

const std::vector<BadFile>& badFiles() {
  // Pages count from 1 and are taken as 4096 bytes. Offsets 5 * 4096 up to 12 * 4096 cover pages 6
  // to 12 whole, while the second range spoils only bytes 3000 to 3499 of page 6.
  static const std::vector<BadFile> cases = {
      {"text file", [](const std::string& p) { writeBytes(p, "这不是存档。\nnot a database\n"); }},
      {"SQLite header followed by noise",
       [](const std::string& p) { writeBytes(p, std::string("SQLite format 3\0", 16) + std::string(8000, '\x5a')); }},
      // SQLite fails the check outright for the first, and lists the
      // problems as rows for the second.
      {"database with garbage over whole pages", [](const std::string& p) { makeDamagedDb(p, 5 * 4096, 12 * 4096); }},
      {"database with garbage inside one page",
       [](const std::string& p) { makeDamagedDb(p, 5 * 4096 + 3000, 5 * 4096 + 3500); }},
      {"another program's database without an id",
       [](const std::string& p) { makeForeignDb(p, "CREATE TABLE notes(t TEXT); INSERT INTO notes VALUES('mine');"); }},
      {"another program's empty database with its own id",
       [](const std::string& p) { makeForeignDb(p, "PRAGMA application_id = 305419896;"); }},
      {"another program's database in WAL mode",
       [](const std::string& p) { makeForeignDb(p, "PRAGMA journal_mode=WAL; CREATE TABLE t(x);"); }},
      {"our id but a different table",
       [](const std::string& p) {
         // The id, the table name and the column names all match; the column types differ. The id
         // alone must not be enough to accept a file.
         makeForeignDb(p,
                       "PRAGMA application_id = 1364018514;"
                       "CREATE TABLE store_fields(store TEXT, field TEXT, value TEXT, PRIMARY KEY(store, field));");
       }},
  };
  return cases;
}

// Fixes the time, so that the name given to a file moved aside is known in advance.
class StoreMoveAsideTest : public StoreFileTest {
 protected:
  void SetUp() override {
    // This override replaces the base version, which makes the folder and sets path_, so it has to
    // be called explicitly.
    StoreFileTest::SetUp();
    // These six numbers become the 20240305-070809 in stampName; change both together.
    clock_.set({2024, 3, 5, 7, 8, 9});
    // opt_ only points at the clock. Both are members of the fixture, so the clock outlives each
    // StoreDb a test creates from opt_.
    opt_.clock = &clock_;
  }
  const std::string stampName = "quillmere.sqlite3.corrupt-20240305-070809";
  DateClock clock_;
  StoreOptions opt_;
};

TEST_F(StoreMoveAsideTest, BadFileIsMovedAsideWithItsBytesAndAFreshStoreStarts) {
  ASSERT_EQ(StoreDb::kApplicationId, 1364018514) << "the table case above spells our id";
  for (const BadFile& bad : badFiles()) {
    SCOPED_TRACE(bad.what);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    bad.make(path_);
    // A failed ASSERT inside make returned only from make; without this line the test would go on
    // with a file that was never built properly.
    if (::testing::Test::HasFatalFailure()) return;
    // Lists whatever make left, including files beside the database, because each of them has to
    // turn up again under the new name.
    const std::vector<std::string> before = entries();
    std::map<std::string, std::string> bytes;
    for (const auto& name : before) bytes[name] = readBytes(dir_ + "/" + name);
    // Our own damaged database keeps the rows that still read; nothing
    // comes from any other file.
    const bool ours = std::string(bad.what).rfind("database with garbage", 0) == 0;
    {
      StoreDb db(path_, opt_);
      EXPECT_EQ(db.movedAsidePath(), dir_ + "/" + stampName);
      EXPECT_TRUE(db.persistent());
      if (ours) {
        // The garbage destroys some of the 300 rows but not most. The two bounds reject both a
        // rescue that gives up at the first bad page and one that claims rows it cannot have read.
        EXPECT_GT(db.carriedRows(), 200);
        EXPECT_LT(db.carriedRows(), 300);
        EXPECT_EQ(db.openMessage(), "存档文件无法读取，已另存为 " + stampName + "；其中还能读出的内容已带入新的存档。");
      } else {
        EXPECT_EQ(db.carriedRows(), 0);
        EXPECT_EQ(db.openMessage(), "存档文件无法读取，已另存为 " + stampName + "，游戏将以全新存档开始。");
      }
      int rows = 0;
      for (int i = 0; i < StoreDb::kStoreCount; ++i)
        for (const std::string& f : db.store(i).fields()) {
          ++rows;
          // Recovers i from the field name, "f20" giving 20, and recomputes the store and letter.
          // A row carried into the wrong store or with damaged text fails here.
          const int n = std::stoi(f.substr(1));
          EXPECT_EQ(i, 1 + n % 18) << f;
          EXPECT_EQ(db.store(i).get(f), Value(std::string(900, char('a' + n % 26)))) << f;
        }
      // The count reported must equal the rows really present, which for files that are not ours
      // means none at all.
      EXPECT_EQ(rows, db.carriedRows());
      db.store(0).set("ID", "新的");
    }
    // Every file that was there survives, byte for byte, under the new name
    // (a -wal or -shm travels with its database).
    for (const auto& [name, content] : bytes) {
      // Keeps what follows the database name: quillmere.sqlite3-journal becomes the stamped name
      // plus "-journal", so the set still belongs together.
      const std::string moved = dir_ + "/" + stampName + name.substr(std::string("quillmere.sqlite3").size());
      EXPECT_TRUE(fs::exists(moved)) << name;
      // Rows were read out of the damaged file, yet its bytes must be unchanged: the rescue may
      // only read from it.
      EXPECT_EQ(readBytes(moved), content) << name;
    }
    StoreDb db(path_, opt_);
    EXPECT_TRUE(db.movedAsidePath().empty()) << "the fresh database was rejected";
    EXPECT_EQ(db.store(0).get("ID"), Value("新的"));
  }
}

TEST_F(StoreMoveAsideTest, StrayJournalIsMovedAsideNotDropped) {
  // SQLite itself would delete both journals: one is no journal at all, the
  // other has no database left to belong to.
  const std::string journal(300, '\x42');
  for (bool withMainFile : {true, false}) {
    SCOPED_TRACE(withMainFile ? "next to a text file" : "on its own");
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    if (withMainFile) writeBytes(path_, "plain text");
    writeBytes(path_ + "-journal", journal);
    {
      StoreDb db(path_, opt_);
      // The answer is the new name of the database even when only its journal existed, so the path
      // alone does not prove that a file is there.
      EXPECT_EQ(db.movedAsidePath(), dir_ + "/" + stampName);
      EXPECT_TRUE(db.persistent());
      db.store(1).set("x", 1);
    }
    EXPECT_EQ(readBytes(dir_ + "/" + stampName + "-journal"), journal);
    if (withMainFile) {
      EXPECT_EQ(readBytes(dir_ + "/" + stampName), "plain text");
    }
    StoreDb db(path_, opt_);
    EXPECT_TRUE(db.movedAsidePath().empty());
    EXPECT_EQ(db.store(1).get("x"), Value(1));
  }
}

// The clock stands still, so each of the three opens asks for the same name. The later ones must
// get -2 and -3 instead of replacing a file moved earlier.
TEST_F(StoreMoveAsideTest, SecondBadFileInTheSameSecondGetsItsOwnName) {
  writeBytes(path_, "first foreign file");
  { StoreDb db(path_, opt_); }
  // The open above left a fresh database at path_. This overwrites it with foreign text, so the
  // next open finds a bad file again.
  writeBytes(path_, "second foreign file");
  {
    StoreDb db(path_, opt_);
    EXPECT_EQ(db.movedAsidePath(), dir_ + "/" + stampName + "-2");
    EXPECT_NE(db.openMessage().find(stampName + "-2"), std::string::npos);
  }
  writeBytes(path_, "third foreign file");
  { StoreDb db(path_, opt_); }
  EXPECT_EQ(readBytes(dir_ + "/" + stampName), "first foreign file");
  EXPECT_EQ(readBytes(dir_ + "/" + stampName + "-2"), "second foreign file");
  EXPECT_EQ(readBytes(dir_ + "/" + stampName + "-3"), "third foreign file");
}

// SQLite treats a file of length zero as a new database. Moving it aside would greet a first start
// with a warning about an unreadable save.
TEST_F(StoreFileTest, EmptyOrMissingFileIsANewDatabaseNotAForeignOne) {
  for (bool emptyFileFirst : {false, true}) {
    SCOPED_TRACE(emptyFileFirst ? "empty file" : "no file");
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    if (emptyFileFirst) writeBytes(path_, "");
    {
      StoreDb db(path_);
      EXPECT_TRUE(db.movedAsidePath().empty());
      EXPECT_TRUE(db.openMessage().empty());
      EXPECT_TRUE(db.persistent());
      // 18 is the highest store number, since vkt3_19 is refused, so this also shows that the last
      // store reaches the file.
      db.store(18).set("x", 1);
    }
    EXPECT_EQ(entries(), std::vector<std::string>{"quillmere.sqlite3"});
    RawDb raw(path_);
    // The id has to be written into a new file, because a later open uses it to tell our database
    // from another program's.
    EXPECT_EQ(raw.scalar("PRAGMA application_id"), std::to_string(StoreDb::kApplicationId));
    EXPECT_EQ(raw.scalar("PRAGMA journal_mode"), "delete");
    EXPECT_EQ(raw.scalar("SELECT count(*) FROM store_fields WHERE store = 'vkt3_18'"), "1");
  }
}

// ---- crash --------------------------------------------------------------------

bool readInt(int fd, int32_t& out) {
  // A pipe may hand over fewer bytes than asked for, so this loops until the number is whole. End
  // of file and errors both give false, possibly with out half overwritten, so callers use it only
  // after true.
  char* p = reinterpret_cast<char*>(&out);
  size_t got = 0;
  while (got < sizeof out) {
    const ssize_t n = read(fd, p + got, sizeof out - got);
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  return true;
}

// Runs a child that commits seq = last+1, last+2, ... (acknowledging each on a
// pipe), kills it `delayUs` after the `acks`-th acknowledgement, and answers
// the last acknowledged seq (0 when the child misbehaved).
int32_t killWriterMidway(const std::string& path, int32_t acks, useconds_t delayUs) {
  int fds[2];
  if (pipe(fds) != 0) return 0;
  const pid_t pid = fork();
  if (pid < 0) return 0;
  if (pid == 0) {
    close(fds[0]);
    // Opened after the fork, in the child alone: an SQLite connection must not be carried from one
    // process into another.
    StoreDb db(path);
    std::vector<uint8_t> filler(24000);
    // Continues after the highest number in the file, so repeated kills build up one history and
    // not eight separate ones.
    const int32_t first = db.store(0).getOr("last", 0).get<int32_t>() + 1;
    for (int32_t seq = first; seq < first + 1000000; ++seq) {
      // Each commit spans several pages, so a kill can land mid-write.
      std::fill(filler.begin(), filler.end(), static_cast<uint8_t>(seq));
      Store& s = db.store(1 + seq % 18);
      // One field per commit that is never written again, so any lost commit can be named later.
      // Number 41, for example, goes to c41 in store 6.
      s.set("c" + std::to_string(seq), seq);
      s.set("filler", Value::binary(filler));
      db.store(0).set("last", seq);
      if (!db.commit()) _exit(2);
      // Sent only after commit has returned true. The reverse order would acknowledge data that a
      // kill could still lose, and the test would blame the store for it.
      if (write(fds[1], &seq, sizeof seq) != sizeof seq) _exit(3);
    }
    _exit(0);
  }
  // The parent must drop its own write end, otherwise the final reads would wait for ever and
  // never see the end of the pipe.
  close(fds[1]);
  int32_t acked = 0, seq = 0, seen = 0;
  while (seen < acks && readInt(fds[0], seq)) acked = seq, ++seen;
  usleep(delayUs);
  kill(pid, SIGKILL);
  int status = 0;
  // Once the child is gone its write end is closed too, so the loop below drains what is left in
  // the pipe and then stops.
  waitpid(pid, &status, 0);
  while (readInt(fds[0], seq)) acked = seq;  // acknowledged just before the kill
  close(fds[0]);
  // A child that left by itself, after a failed commit or write, counts as misbehaving even if it
  // acknowledged enough.
  const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  return killed && seen == acks ? acked : 0;
}

TEST_F(StoreFileTest, KilledWriterKeepsEveryAcknowledgedCommit) {
  // Killing right after an acknowledgement mostly hits the gap between
  // commits; the growing delays move the kill into the writes.
  int32_t before = 0;
  for (useconds_t delayUs : {0u, 150u, 300u, 450u, 600u, 750u, 900u, 1200u}) {
    SCOPED_TRACE("kill " + std::to_string(delayUs) + " us after an acknowledgement");
    const int32_t acked = killWriterMidway(path_, 40, delayUs);
    // Each run starts after the last commit of the one before and waits for 40 more. A returned 0
    // fails here as well.
    ASSERT_GE(acked, before + 40) << "the writer failed or stopped on its own";

    StoreDb db(path_);
    ASSERT_TRUE(db.movedAsidePath().empty());
    EXPECT_TRUE(db.openMessage().empty());
    EXPECT_EQ(RawDb(path_).scalar("PRAGMA quick_check"), "ok");

    const int32_t last = db.store(0).getOr("last", 0).get<int32_t>();
    // An acknowledgement follows its commit, so the file can never be behind it. It can be one
    // ahead, when the kill fell between the commit and the write to the pipe.
    EXPECT_GE(last, acked);
    EXPECT_LE(last, acked + 1);  // at most the one commit in flight
    for (int32_t i = 1; i <= last; ++i) {
      const auto v = db.store(1 + i % 18).get("c" + std::to_string(i));
      ASSERT_TRUE(v.has_value()) << "commit " << i << " lost (acknowledged up to " << acked << ")";
      EXPECT_EQ(*v, Value(i));
    }
    // The field of the following number must be absent: finding it without "last" having moved
    // would mean that half a commit was kept.
    EXPECT_FALSE(db.store(1 + (last + 1) % 18).has("c" + std::to_string(last + 1)));
    // "last" and the filler were one commit: all or nothing.
    const auto filler = db.store(1 + last % 18).get("filler");
    ASSERT_TRUE(filler.has_value());
    const auto& fb = filler->get_binary();
    // The whole block holds the low byte of its number, for example 44 for 300. A mixture of two
    // commits would leave some other byte in it.
    EXPECT_EQ(std::count(fb.begin(), fb.end(), static_cast<uint8_t>(last)), static_cast<long>(fb.size()));
    before = last;
  }
}

// ---- misc -------------------------------------------------------------------

TEST(StoreDbTest, MemoryDatabaseAndStoreNames) {
  StoreDb db(":memory:");
  EXPECT_FALSE(db.persistent());
  // Asking for memory is a choice and not a failure, so unlike the fallbacks for locked or
  // unusable files it gives no message.
  EXPECT_TRUE(db.openMessage().empty());
  for (int i = 0; i < StoreDb::kStoreCount; ++i) {
    EXPECT_EQ(db.store(i).name(), "vkt3_" + std::to_string(i));
    // Compares addresses: number and name must lead to the same Store object, or changes made
    // through one would be missed through the other.
    EXPECT_EQ(&db.store("vkt3_" + std::to_string(i)), &db.store(i));
  }
  EXPECT_THROW(db.store(-1), std::out_of_range);
  EXPECT_THROW(db.store(StoreDb::kStoreCount), std::out_of_range);
  EXPECT_THROW(db.store("vkt3_19"), std::out_of_range);
  db.store(0).set("a", 1);
  EXPECT_TRUE(db.commit());
  EXPECT_EQ(db.store(0).get("a"), Value(1));
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// The debug log hears of every store problem: a file moved aside, a field
// that cannot be read, a failing commit and its recovery.
TEST_F(StoreMoveAsideTest, ProblemsAreNotedInTheDebugLog) {
  std::vector<std::string> lines;
  // Declared after lines and before the StoreDbs. Locals are destroyed in reverse order, so the
  // log and the list it fills are still there when a StoreDb closes.
  DebugLog log([&](const std::string& l) { lines.push_back(l); });
  opt_.log = &log;
  auto noted = [&](const std::string& part) {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  };
  writeBytes(path_, "这不是存档。\nnot a database\n");
  {
    StoreDb db(path_, opt_);
    EXPECT_TRUE(noted("store: moved the unreadable save file aside to " + dir_ + "/" + stampName));
    EXPECT_TRUE(noted("store: saving to " + path_));
    db.store(0).set("broken", 1);
  }
  {
    RawDb raw(path_);
    // Spoils the value while no StoreDb is open. One that was still open would hold the good value
    // in memory and notice nothing.
    raw.putRaw("vkt3_0", "broken", std::string("\xde\xad\xbe\xef\x01", 5));
  }
  // Drops the notes of the first open, so the checks and the count below see only what the second
  // StoreDb reports.
  lines.clear();
  StoreDb db(path_, opt_);
  EXPECT_TRUE(noted("store: skipped the unreadable field broken of vkt3_0"));
  db.store(1).set("kept", 1);
  RawDb other(path_);
  other.exec("BEGIN EXCLUSIVE");
  EXPECT_FALSE(db.commit());
  // The second failure in a row is the point: it must add no note, or a lasting lock would fill
  // the log once per frame.
  EXPECT_FALSE(db.commit());
  other.exec("COMMIT");
  EXPECT_TRUE(db.commit());
  int failures = 0;
  for (const auto& l : lines) failures += l.find("store: commit failed") != std::string::npos;
  EXPECT_EQ(failures, 1) << "a failing commit is noted once, not per frame";
  EXPECT_TRUE(noted("store: commit works again"));
}


// ---- bounds -------------------------------------------------------------------

// A CBOR list of n zeros (one byte each).
std::string zerosList(size_t n) {
  // The length goes in four bytes, high byte first: for n = 258 they are 0, 0, 1, 2. The whole is
  // n + 5 bytes long and holds n + 1 items, the list included.
  std::string b = {char(0x9a), char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
  return b + std::string(n, '\0');
}
// A CBOR byte string whose whole encoding is `total` bytes.
std::string bytesOfSize(size_t total) {
  // total must be at least 5, the size of the head; anything smaller would wrap round to a huge
  // length.
  const size_t n = total - 5;
  return std::string{char(0x5a), char(n >> 24), char(n >> 16), char(n >> 8), char(n)} + std::string(n, 'x');
}

TEST(StoreCodecTest, AValueHoldingMoreItemsThanTheGameWritesIsRefused) {
  const std::string atCap = zerosList(StoreDb::kMaxValueItems - 1);  // the list itself is one item
  size_t items = 0;
  // The optional third argument receives the number of items counted, which shows that the outer
  // list is included.
  auto v = StoreDb::decode(reinterpret_cast<const uint8_t*>(atCap.data()), atCap.size(), &items);
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(items, StoreDb::kMaxValueItems);
  const std::string over = zerosList(StoreDb::kMaxValueItems);
  EXPECT_FALSE(StoreDb::decode(reinterpret_cast<const uint8_t*>(over.data()), over.size()).has_value());
}

// Fields beyond what the game writes read as absent, are named unreadable
// and stay in the file untouched; the store's other fields still read.
TEST_F(StoreFileTest, FieldsAndFilesBeyondWhatTheGameWritesReadAsAbsent) {
  {
    StoreDb db(path_);
    db.store(5).set("room", 12);
  }
  struct Case {
    const char* field;
    std::string bytes;
  } cases[] = {
      {"sixtyMegabytesOfZeros", zerosList(60u << 20)},
      {"oneByteTooLarge", bytesOfSize(StoreDb::kMaxValueBytes + 1)},
      {"oneItemTooMany", zerosList(StoreDb::kMaxValueItems)},
  };
  {
    RawDb raw(path_);
    // Written past StoreDb, which had to create the table and the good field "room" first.
    for (const Case& c : cases) raw.putRaw("vkt3_5", c.field, c.bytes);
  }
  {
    StoreDb db(path_);
    EXPECT_TRUE(db.persistent());
    EXPECT_EQ(db.store(5).get("room"), Value(12));
    for (const Case& c : cases) {
      EXPECT_FALSE(db.store(5).has(c.field)) << c.field;
      EXPECT_TRUE(db.unreadable("vkt3_5", c.field)) << c.field;
    }
    EXPECT_FALSE(db.unreadable("vkt3_5", "room"));
    // Saving another field of the same store must not drop or rewrite the rows that could not be
    // read; the length query below checks this in the file.
    db.store(5).set("room", 13);
  }
  RawDb raw(path_);
  EXPECT_EQ(raw.scalar("SELECT length(value) FROM store_fields WHERE field = 'sixtyMegabytesOfZeros'"),
            std::to_string((60u << 20) + 5));
  // Leaves only "room", so the limits for the whole file are tested without the oversized rows.
  raw.exec("DELETE FROM store_fields WHERE store = 'vkt3_5' AND field != 'room'");

  // The file as a whole: fields that each pass, but together hold more
  // bytes, or more items, than the game ever writes.
  const size_t big = StoreDb::kMaxValueBytes - 16;
  // The division rounds down, so one more field goes over the limit: with a cap of 100 and fields
  // of 30 it gives 4 fields, 120 in all.
  const int bigFields = int(StoreDb::kMaxFileBytes / big) + 1;
  for (int i = 0; i < bigFields; ++i) raw.putRaw("vkt3_" + std::to_string(1 + i), "p", bytesOfSize(big));
  int bigRead = 0;
  {
    StoreDb db(path_);
    for (int i = 0; i < bigFields; ++i) bigRead += db.store(1 + i).has("p");
    // Reaching the limit must not cost the small field that holds real progress.
    EXPECT_EQ(db.store(5).get("room"), Value(13));
  }
  EXPECT_GE(bigRead, 1);
  EXPECT_LT(bigRead, bigFields);
  EXPECT_LE(size_t(bigRead) * big, StoreDb::kMaxFileBytes);
  raw.exec("DELETE FROM store_fields WHERE field = 'p'");
  const size_t many = StoreDb::kMaxValueItems - 1;
  const int manyFields = int(StoreDb::kMaxFileItems / many) + 1;
  // A list of many - 1 zeros is many items with the list itself, one below the cap for a single
  // value. Again only the sum over the file is too large.
  for (int i = 0; i < manyFields; ++i) raw.putRaw("vkt3_0", "list" + std::to_string(i), zerosList(many - 1));
  StoreDb db(path_);
  int manyRead = 0;
  for (int i = 0; i < manyFields; ++i) manyRead += db.store(0).has("list" + std::to_string(i));
  EXPECT_GE(manyRead, 1);
  EXPECT_LT(manyRead, manyFields);
  EXPECT_EQ(db.store(5).get("room"), Value(13));
}

// ---- two copies and other processes' locks ------------------------------------

// One copy per file: the second reads what the first has committed, says
// so, and never writes the file; once the first is gone the next is the
// owner again.
TEST_F(StoreFileTest, ASecondCopyReadsTheFileButNeverWritesIt) {
  // Held by pointer so that it can be closed in the middle of the test, while the other objects
  // come and go around it.
  auto first = std::make_unique<StoreDb>(path_);
  ASSERT_TRUE(first->persistent());
  first->store(0).set("plot_done", Value::array({1, 2, 3}));
  first->store(4).set("saved", 1);
  ASSERT_TRUE(first->commit());
  {
    StoreDb second(path_);
    EXPECT_TRUE(second.anotherCopy());
    EXPECT_FALSE(second.persistent());
    EXPECT_EQ(second.openMessage(), "另一个游戏窗口正在使用这份存档，本次游戏进度将不会保存。");
    EXPECT_EQ(second.store(0).get("plot_done"), Value::array({1, 2, 3}));
    EXPECT_EQ(second.store(4).get("saved"), Value(1));
    // An overwrite and a clear, the two changes that would do most harm if they reached the file.
    // The third open checks that neither did.
    second.store(0).set("plot_done", Value::array({9}));
    second.store(4).clear();
    EXPECT_TRUE(second.commit());  // into its memory
  }
  first->store(0).set("ID", "甲");
  ASSERT_TRUE(first->commit());
  // Closing the owner frees the file for the next open, and only then can third become the owner.
  first.reset();
  StoreDb third(path_);
  EXPECT_FALSE(third.anotherCopy());
  EXPECT_TRUE(third.persistent());
  EXPECT_EQ(third.store(0).get("plot_done"), Value::array({1, 2, 3}));
  EXPECT_EQ(third.store(0).get("ID"), Value("甲"));
  EXPECT_EQ(third.store(4).get("saved"), Value(1));
}

// Another process holding short exclusive locks (30 ms, with 1.5 ms gaps)
// while stores open: each open either reads every row and owns the file,
// or keeps nothing of a partial read and never writes; the rows in the
// file stay, whatever the waiting time allows.
TEST_F(StoreFileTest, AnOpenAmongShortLocksReadsEveryRowOrKeepsNothingAndWritesNothing) {
  constexpr int kRows = 200;
  {
    StoreDb db(path_);
    for (int i = 0; i < kRows; ++i) db.store(1 + i % 18).set("f" + std::to_string(i), i);
  }
  // Two seconds are enough to meet a gap between the locks; 3 ms can pass entirely inside one 30
  // ms lock, which forces the fallback to memory.
  for (int waitMs : {2000, 3}) {
    SCOPED_TRACE(waitMs);
    int whole = 0, inMemory = 0;
    for (int start = 0; start < 8; ++start) {
      const pid_t pid = fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        // Start times of 0 to 42 ms in steps of 6 shift the locks against the opens, so they meet
        // at different moments of the reading.
        usleep(useconds_t(start * 6000));  // the locks begin somewhere in the first 50 ms
        sqlite3* w = nullptr;
        sqlite3_open(path_.c_str(), &w);
        // Lets the locking process wait while a StoreDb holds the file; without it BEGIN would
        // fail at once and that round would hold no lock.
        sqlite3_busy_timeout(w, 1000);
        for (int k = 0; k < 12; ++k) {
          sqlite3_exec(w, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
          usleep(30000);
          sqlite3_exec(w, "COMMIT", nullptr, nullptr, nullptr);
          usleep(1500);
        }
        _exit(0);
      }
      // Waits start * 7 milliseconds, 0 to 49, so the open falls at another point of the lock
      // cycle each time.
      usleep(useconds_t((start * 7) % 50 * 1000));
      StoreOptions o;
      o.openWaitMs = waitMs;
      {
        StoreDb db(path_, o);
        size_t rows = 0;
        for (int i = 1; i <= 18; ++i) rows += db.store(i).fields().size();
        // There is no third outcome: either all 200 rows are read and the file is owned, or no row
        // is kept and nothing may be written.
        if (db.persistent()) {
          EXPECT_EQ(rows, size_t(kRows));
          ++whole;
        } else {
          EXPECT_EQ(rows, 0u) << "a partial read was kept";
          EXPECT_FALSE(db.openMessage().empty());
          ++inMemory;
        }
        // What a reset after a read that looked empty would do: harmless
        // in memory.
        if (!db.persistent())
          for (int i = 1; i <= 18; ++i) db.store(i).clear();
      }
      // The child may still be going through its rounds. Its locks vanish with the process, so the
      // count below can read the file.
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      ASSERT_EQ(RawDb(path_).scalar("SELECT count(*) FROM store_fields"), std::to_string(kRows));
    }
    if (waitMs == 2000) {
      EXPECT_EQ(inMemory, 0) << "a wait of two seconds finds a gap";
    }
    std::printf("wait %d ms: %d whole reads, %d in memory\n", waitMs, whole, inMemory);
  }
}

// A file that fails its check while its rows still read (here its key's
// index is garbage) is moved aside untouched, and every row comes along
// into the fresh file.
TEST_F(StoreMoveAsideTest, AFileThatFailsItsCheckButStillReadsKeepsEveryRow) {
  {
    StoreDb db(path_);
    for (int i = 0; i < 300; ++i) db.store(1 + i % 18).set("f" + std::to_string(i), std::string(900, char('a' + i % 26)));
  }
  // SQLite keeps the primary key of this table in an automatic index of this name; the query
  // answers the page where that index starts.
  const int page = std::stoi(RawDb(path_).scalar("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_store_fields_1'"));
  std::string bytes = readBytes(path_);
  // Page p covers the bytes from (p - 1) * 4096 up to p * 4096. For page 4 the loop spoils 12296
  // to 16383, leaving the first 8 bytes, where the page header begins, as they were.
  for (size_t i = size_t(page - 1) * 4096 + 8; i < size_t(page) * 4096; ++i) bytes[i] = char(0xA5 ^ (i * 31));
  writeBytes(path_, bytes);
  // Makes sure that the damage is really noticed. If the check still passed, the open would have
  // no reason to move the file.
  ASSERT_NE(RawDb(path_).scalar("PRAGMA quick_check"), "ok");
  {
    StoreDb db(path_, opt_);
    EXPECT_EQ(db.movedAsidePath(), dir_ + "/" + stampName);
    // All 300, unlike the damage in the bad-file test: the index only repeats the keys, so reading
    // the table itself loses nothing.
    EXPECT_EQ(db.carriedRows(), 300);
    for (int i = 0; i < 300; ++i)
      EXPECT_EQ(db.store(1 + i % 18).get("f" + std::to_string(i)), Value(std::string(900, char('a' + i % 26)))) << i;
  }
  EXPECT_EQ(readBytes(dir_ + "/" + stampName), bytes);
  StoreDb db(path_, opt_);
  EXPECT_TRUE(db.movedAsidePath().empty());
  EXPECT_EQ(RawDb(path_).scalar("PRAGMA quick_check"), "ok");
  // One row checked by hand after the second reopen: f6 belongs to store 7 (1 + 6 % 18), and its
  // letter is 'a' + 6, which is 'g'.
  EXPECT_EQ(db.store(7).get("f6"), Value(std::string(900, 'g')));
}
}  // namespace
}  // namespace qm
