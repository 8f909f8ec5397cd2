// The 19 persistent stores ("vkt3_0" .. "vkt3_18") in one SQLite file.
//
// Contract:
//  - Reads and writes go to an in-memory copy; the copy is authoritative.
//  - commit() writes every changed field in one transaction (called once per
//    frame by the app loop, and at exit). A crash loses at most the writes
//    since the last commit and never corrupts committed data.
//  - A file that is not our database, or fails quick_check, is renamed aside
//    (never deleted or overwritten) and a fresh database is started;
//    openMessage() then holds a sentence for the player.
//  - A file that cannot be opened for another reason (locked by another
//    process, unreadable directory) is left alone; the stores then live in
//    memory only, persistent() is false and openMessage() says so.
//  - A stored value that cannot be decoded reads as absent; readers treat a
//    value of the wrong type as absent too (text(), flag(), intIn()).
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

enum class FlushResult { Flushed, Pending };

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
  // or when the write failed; the changes then stay queued for commit().
  FlushResult flush(double bytes);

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
};

class StoreDb {
 public:
  static constexpr int kStoreCount = 19;
  static constexpr int kApplicationId = 0x514D4552;  // "QMER"
  static constexpr size_t kMaxValueBytes = 64u << 20;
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

  // Non-empty (Chinese, for the player) when the file found at open was
  // moved aside, or when progress cannot be saved this session.
  const std::string& openMessage() const { return openMessage_; }
  // False when the stores live in memory only (":memory:" or the fallback).
  bool persistent() const { return persistent_; }
  const std::string& movedAsidePath() const { return movedAside_; }
  const StoreOptions& options() const { return opt_; }
  void setPendingFlush(bool p) { opt_.pendingFlush = p; }

  // Value codec (CBOR, depth- and size-capped); exposed for tests.
  // decode() answers nullopt for more than kMaxValueBytes, for lists or
  // objects nested more than kMaxDepth deep, and for anything malformed.
  static std::vector<uint8_t> encode(const Value& v);
  static std::optional<Value> decode(const uint8_t* data, size_t size);

 private:
  friend class Store;
  void markDirty(const std::string& store, const std::string& field);
  void markCleared(const std::string& store);
  bool openFile(const std::string& path);
  void openInMemory();
  void load();
  Store* findStore(const std::string& name);
  std::string path_;
  StoreOptions opt_;
  sqlite3* db_ = nullptr;
  std::vector<std::unique_ptr<Store>> stores_;
  std::set<std::pair<std::string, std::string>> dirty_;
  std::set<std::string> cleared_;
  std::string openMessage_;
  std::string movedAside_;
  bool persistent_ = false;
  bool commitFailing_ = false;  // reports a failing commit once, not per frame
  std::string commitFailure_;   // why the last commit failed, for the player
  bool noticePending_ = false;
  int busyCommits_ = 0;  // failed commits in a row behind another process's lock
  uint64_t commitsWritten_ = 0;
};

}  // namespace qm
