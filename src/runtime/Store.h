// The 19 persistent stores ("vkt3_0" .. "vkt3_18") in one SQLite file.
//
// Contract:
//  - Reads and writes go to an in-memory copy; the copy is authoritative.
//  - commit() writes every changed field in one transaction (called once per
//    frame by the app loop, and at exit). A crash loses at most the writes
//    since the last commit and never corrupts committed data.
//  - One copy of the game per file: an advisory lock (flock) on
//    "<path>.lock" is held for the StoreDb's life. A second copy reads the
//    file as it is, then keeps its stores in memory only and never writes
//    the file (persistent() false, openMessage() says so).
//  - Opening and reading wait up to StoreOptions::openWaitMs for another
//    process's lock. A read that still fails or stops early is a failed
//    read: nothing of it is kept, the stores live in memory only and the
//    file is never written.
//  - A file that is not our database, or fails quick_check, is renamed aside
//    (never deleted or overwritten) and a fresh database is started with
//    every row of the old one that still reads and decodes (the file aside
//    stays as it was); openMessage() then holds a sentence for the player.
//  - A file that cannot be opened for another reason (locked by another
//    process, unreadable directory) is left alone; the stores then live in
//    memory only, persistent() is false and openMessage() says so.
//  - A stored value that cannot be decoded, or is larger than anything the
//    game writes (kMaxValueBytes, kMaxValueItems; kMaxFileBytes and
//    kMaxFileItems for the whole file), reads as absent and is never
//    decoded; unreadable() names it. Readers treat a value of the wrong type
//    as absent too (text(), flag(), intIn()).
//  - Path ":memory:" gives a database that never touches the disk (tests).
//  - Single-threaded: the game thread owns the StoreDb and its stores.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/DateClock.h"
#include "runtime/DebugLog.h"
#include "runtime/Value.h"

struct sqlite3;

namespace qm {

// Pending: the platform has not granted the room yet; Failed: the write failed.
enum class FlushResult { Flushed, Pending, Failed };

class StoreDb;

// One named store: a set of named fields.
class Store {
 public:
  const std::string& name() const { return name_; }
  bool has(const std::string& field) const;
  // Absent field -> nullopt.
  std::optional<Value> get(const std::string& field) const;
  // Convenience: the value, or `fallback` when absent.
  Value getOr(const std::string& field, const Value& fallback) const;
  // Typed reads: a field that is absent or holds another type reads as
  // `fallback` (see runtime/Value.h for numbers).
  std::string text(const std::string& field, const std::string& fallback) const;
  bool flag(const std::string& field, bool fallback) const;
  void set(const std::string& field, const Value& v);
  void remove(const std::string& field);
  void clear();                        // deletes every field
  std::vector<std::string> fields() const;
  // Asks for `bytes` of room and persists at once. Answers Pending when the
  // database was opened with pendingFlush set (tests of the waiting path),
  // Failed when the write failed; the changes then stay queued for commit().
  FlushResult flush(double bytes);
  // Forgets this store's changes not yet committed and reads it again as the
  // file holds it (a save the disk did not take must not show as saved).
  // False, and nothing changed, when the file cannot be read.
  bool revert();

 private:
  friend class StoreDb;
  Store(StoreDb* db, std::string name) : db_(db), name_(std::move(name)) {}
  StoreDb* db_;
  std::string name_;
  std::map<std::string, Value> fields_;
};

struct StoreOptions {
  bool pendingFlush = false;  // flush() answers Pending
  // Time used to name a file moved aside; nullptr = the wall clock.
  // Not owned; must outlive the StoreDb.
  const DateClock* clock = nullptr;
  // Where opening, reading and committing problems are noted; not owned.
  const DebugLog* log = nullptr;
  // How long opening and reading may wait for another process's lock.
  int openWaitMs = 2000;
};

class StoreDb {
 public:
  static constexpr int kStoreCount = 19;
  static constexpr int kApplicationId = 0x514D4552;  // "QMER"
  // Bounds of what a stored field may hold, well above what the game writes:
  // its largest fields are a slot's 24 photos (each at most kMaxJpegBytes,
  // about 30 KB in practice) and the dialogue history (3000 entries, under
  // 60,000 items). A file as a whole holds 19 stores of such fields.
  static constexpr size_t kMaxValueBytes = 16u << 20;
  static constexpr size_t kMaxValueItems = 100'000;
  static constexpr size_t kMaxFileBytes = 64u << 20;
  static constexpr size_t kMaxFileItems = 2'000'000;
  static constexpr int kMaxDepth = 64;

  // Opens (or creates) the database at `path`; ":memory:" for tests.
  explicit StoreDb(const std::string& path, StoreOptions opt = {});
  ~StoreDb();  // commits
  StoreDb(const StoreDb&) = delete;
  StoreDb& operator=(const StoreDb&) = delete;

  // Store "vkt3_<i>", i in 0..18; other indices and names throw
  // std::out_of_range. The reference lives as long as the StoreDb.
  Store& store(int i);
  Store& store(const std::string& name);

  // Writes all changes since the last commit in one transaction.
  // Returns false (and keeps the changes pending) if the write failed. Never
  // waits for another process's lock: the caller retries on a later frame.
  bool commit();
  bool dirty() const { return !dirty_.empty() || !cleared_.empty(); }
  // Transactions written so far (a front end that keeps the file elsewhere
  // copies it out when this moves).
  uint64_t commitsWritten() const { return commitsWritten_; }
  // True from a failed commit until one succeeds.
  bool commitFailing() const { return commitFailing_; }
  // After the first failed commit of a run of failures (for a lock held by
  // another process: once it has lasted a few seconds of commits): a
  // sentence for the player (Chinese) saying what failed and that progress
  // is not being kept. Answers it once, then "" until commits succeed and
  // fail again.
  std::string takeCommitNotice();
  // The same sentence, for a save by hand that the store refused.
  const std::string& commitFailure() const { return commitFailure_; }
  // Why the last commit failed, in the player's words ("磁盘空间已满");
  // "" once a commit has worked.
  const std::string& lastFailureReason() const { return lastFailureReason_; }

  // Non-empty (Chinese, for the player) when the file found at open was
  // moved aside, or when progress cannot be saved this session.
  const std::string& openMessage() const { return openMessage_; }
  // False when the stores live in memory only (":memory:" or the fallback).
  bool persistent() const { return persistent_; }
  const std::string& movedAsidePath() const { return movedAside_; }
  // Rows carried from the file moved aside into the fresh one.
  int carriedRows() const { return carried_; }
  // True when another copy of the game holds this file's lock.
  bool anotherCopy() const { return anotherCopy_; }
  // True when the file held a row for this field that did not read (too
  // large, or bytes that do not decode); the field then reads as absent.
  bool unreadable(const std::string& store, const std::string& field) const {
    return unreadable_.count({store, field}) != 0;
  }
  const StoreOptions& options() const { return opt_; }
  void setPendingFlush(bool p) { opt_.pendingFlush = p; }

  // Value codec (CBOR, depth- and size-capped); exposed for tests.
  // decode() answers nullopt for more than kMaxValueBytes or
  // kMaxValueItems, for lists or objects nested more than kMaxDepth deep,
  // and for anything malformed; *items gets the number of items it holds.
  static std::vector<uint8_t> encode(const Value& v);
  static std::optional<Value> decode(const uint8_t* data, size_t size, size_t* items = nullptr);

 private:
  friend class Store;
  void markDirty(const std::string& store, const std::string& field);
  void markCleared(const std::string& store);
  bool reread(Store& s);
  bool openFile(const std::string& path);
  void openInMemory();
  bool lockFile(const std::string& path);
  bool readAll(sqlite3* from);
  bool readRows(sqlite3* from);
  void readAnotherCopysFile(const std::string& path);
  void carryOver(const std::string& aside);
  Store* findStore(const std::string& name);
  std::string path_;
  StoreOptions opt_;
  sqlite3* db_ = nullptr;
  std::vector<std::unique_ptr<Store>> stores_;
  std::set<std::pair<std::string, std::string>> dirty_;
  std::set<std::string> cleared_;
  std::string openMessage_;
  std::string movedAside_;
  std::set<std::pair<std::string, std::string>> unreadable_;
  size_t bytesRead_ = 0, itemsRead_ = 0;  // of the whole file, against its bounds
  int carried_ = 0;
  int lockFd_ = -1;
  long long waitUntilUs_ = 0;  // how long opening and reading may wait for a lock
  bool anotherCopy_ = false;
  bool persistent_ = false;
  bool commitFailing_ = false;  // reports a failing commit once, not per frame
  std::string commitFailure_;   // why the last commit failed, for the player
  std::string lastFailureReason_;
  bool noticePending_ = false;
  int busyCommits_ = 0;  // failed commits in a row behind another process's lock
  uint64_t commitsWritten_ = 0;
};

}  // namespace qm
