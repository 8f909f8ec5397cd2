#include "runtime/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "runtime/RichText.h"

namespace qm {
namespace {

// Opening and reading wait a while for another process's lock (polling
// often, so that short gaps between its transactions are found); a commit
// in a frame never waits (it is retried on the next frame); the last commit
// at exit waits a while longer so that it is not lost.
constexpr int kWaitPollUs = 500;
constexpr int kCloseBusyTimeoutMs = 2000;
// A lock that lasts this many commits in a row (about three seconds of
// frames) is told to the player; a shorter one passes unseen.
constexpr int kBusyCommitsBeforeNotice = 90;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS store_fields ("
    " store TEXT NOT NULL,"
    " field TEXT NOT NULL,"
    " value BLOB NOT NULL,"
    " PRIMARY KEY (store, field))";

// Files SQLite may keep next to the database; they travel with it when it is
// moved aside. A leftover -wal or -journal next to a fresh empty database
// would otherwise be discarded by SQLite, losing someone's data.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

constexpr const char* kMsgMovedHead = "存档文件无法读取，已另存为 ";
constexpr const char* kMsgMovedTail = "，游戏将以全新存档开始。";
constexpr const char* kMsgCarriedTail = "；其中还能读出的内容已带入新的存档。";
constexpr const char* kMsgUnavailable = "存档文件暂时无法打开，本次游戏进度将不会保存。";
constexpr const char* kMsgUnread = "存档文件暂时无法读取，本次游戏进度将不会保存，原文件保持不变。";
constexpr const char* kMsgAnotherCopy = "另一个游戏窗口正在使用这份存档，本次游戏进度将不会保存。";
constexpr const char* kMsgCannotMove = "存档文件无法读取，也无法另存，本次游戏进度将不会保存。";
constexpr const char* kMsgReadOnly = "存档文件是只读的，本次游戏进度将不会保存。";
constexpr const char* kMsgCommitHead = "存档写入失败（";
constexpr const char* kMsgCommitTail = "），现在的游戏进度没有被保存。";

// What stopped a write, in the player's words.
const char* commitReason(int rc) {
  switch (rc & 0xFF) {
    case SQLITE_FULL:
      return "磁盘空间已满";
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
      return "存档文件夹不允许写入";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "存档文件正被另一个程序占用";
    case SQLITE_CONSTRAINT:
    case SQLITE_ABORT:
      return "存档文件拒绝了写入";
    default:
      return "存档文件无法写入";
  }
}

// ---- value codec -----------------------------------------------------------

// Walks CBOR item heads without building anything, so that a value nested
// too deep, a length pointing past the end, or broken text is refused before
// the JSON library recurses into it or allocates for it.
class CborCheck {
 public:
  CborCheck(const uint8_t* p, size_t n) : p_(p), end_(p + n) {}
  bool whole() { return item(0) && p_ == end_; }
  size_t items() const { return items_; }

 private:
  struct Head {
    int major;
    uint64_t arg;     // value, length or count
    bool open;        // indefinite length (info 31); arg is then unused
  };

  size_t remaining() const { return static_cast<size_t>(end_ - p_); }
  int peekMajor() const { return p_ == end_ ? -1 : (*p_ >> 5); }

  bool head(Head& h) {
    if (p_ == end_) return false;
    const uint8_t b = *p_++;
    const int info = b & 31;
    h = {b >> 5, 0, info == 31};
    if (info < 24) {
      h.arg = static_cast<uint64_t>(info);
      return true;
    }
    if (h.open) return true;
    if (info > 27) return false;
    const size_t len = size_t{1} << (info - 24);
    if (remaining() < len) return false;
    for (size_t k = 0; k < len; ++k) h.arg = (h.arg << 8) | *p_++;
    return true;
  }

  bool atBreak() {
    if (p_ != end_ && *p_ == 0xFF) {
      ++p_;
      return true;
    }
    return false;
  }

  bool chunk(int major, uint64_t len) {
    if (len > remaining()) return false;
    if (major == 3 && !isValidUtf8({reinterpret_cast<const char*>(p_), static_cast<size_t>(len)})) return false;
    p_ += len;
    return true;
  }

  bool string(const Head& h) {
    if (!h.open) return chunk(h.major, h.arg);
    for (;;) {
      if (p_ == end_) return false;
      if (atBreak()) return true;
      Head c;
      if (!head(c) || c.major != h.major || c.open || !chunk(c.major, c.arg)) return false;
    }
  }

  // `depth` = number of lists/objects around this item.
  bool item(int depth) {
    if (++items_ > StoreDb::kMaxValueItems) return false;
    Head h;
    if (!head(h)) return false;
    switch (h.major) {
      case 0:
      case 1:
        return !h.open;
      case 2:
      case 3:
        return string(h);
      case 4:
      case 5: {
        if (depth >= StoreDb::kMaxDepth) return false;
        const bool isMap = h.major == 5;
        // Every entry takes at least one byte, so a huge count runs out of
        // input quickly instead of looping.
        for (uint64_t i = 0; h.open || i < h.arg; ++i) {
          if (h.open && atBreak()) return true;
          if (isMap && peekMajor() != 3) return false;  // keys are texts
          if (isMap && !item(depth + 1)) return false;
          if (!item(depth + 1)) return false;
        }
        return true;
      }
      case 6: {
        // The only tag we write is the subtype of a byte string.
        if (h.open || peekMajor() != 2) return false;
        Head b;
        return head(b) && string(b);
      }
      default:  // 7: simple values and floats; the head consumed their bytes
        return !h.open;
    }
  }

  const uint8_t* p_;
  const uint8_t* end_;
  size_t items_ = 0;
};

// ---- SQLite helpers --------------------------------------------------------

class Stmt {
 public:
  Stmt(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &st_, nullptr); }
  ~Stmt() { sqlite3_finalize(st_); }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
  bool ok() const { return rc_ == SQLITE_OK && st_ != nullptr; }
  int prepareResult() const { return rc_ == SQLITE_OK ? SQLITE_ERROR : rc_; }
  sqlite3_stmt* get() const { return st_; }

  void bindText(int i, const std::string& s) {
    sqlite3_bind_text64(st_, i, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  // Steps a statement that returns no rows, then makes it reusable.
  bool run() {
    const int rc = sqlite3_step(st_);
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
    return rc == SQLITE_DONE;
  }

 private:
  sqlite3_stmt* st_ = nullptr;
  int rc_;
};

// Runs `sql`, calling `row` for each result row. Answers SQLITE_OK or the
// error code.
int eachRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
  Stmt st(db, sql);
  if (!st.ok()) return st.prepareResult();
  int rc;
  while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) row(st.get());
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

long long nowUs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Busy handler while opening and reading: poll until the deadline.
int waitForLock(void* until, int) {
  if (nowUs() >= *static_cast<const long long*>(until)) return 0;
  usleep(kWaitPollUs);
  return 1;
}

bool busyCode(int rc) { return (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED; }

bool exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string columnText(sqlite3_stmt* st, int col) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
  return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, col))) : std::string();
}

std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// ---- checking a file found at open -----------------------------------------

enum class FileState { Good, NeedsTable, Bad, Unavailable };

struct Verdict {
  FileState state;
  std::string reason;  // English, for stderr
};

// A broken file is moved aside; anything else (locks, I/O, permissions) may
// pass, so the file is left exactly where it is.
FileState failureKind(int rc) {
  const int primary = rc & 0xFF;
  return (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) ? FileState::Bad
                                                                 : FileState::Unavailable;
}

Verdict failed(sqlite3* db, int rc, const char* what) {
  return {failureKind(rc), std::string(what) + ": " + sqlite3_errmsg(db)};
}

Verdict examine(sqlite3* db) {
  int64_t appId = 0;
  int rc = eachRow(db, "PRAGMA application_id", [&](sqlite3_stmt* st) { appId = sqlite3_column_int64(st, 0); });
  if (rc != SQLITE_OK) return failed(db, rc, "reading the header");

  int64_t objects = 0;
  rc = eachRow(db, "SELECT count(*) FROM sqlite_master", [&](sqlite3_stmt* st) { objects = sqlite3_column_int64(st, 0); });
  if (rc != SQLITE_OK) return failed(db, rc, "reading the schema");

  // Zero with an empty schema is a database that nobody has set up yet.
  if (appId == 0 && objects != 0) return {FileState::Bad, "it holds another program's tables"};
  if (appId != StoreDb::kApplicationId && appId != 0)
    return {FileState::Bad, "it belongs to another program (application_id " + std::to_string(appId) + ")"};

  std::vector<std::string> problems;
  rc = eachRow(db, "PRAGMA quick_check", [&](sqlite3_stmt* st) { problems.push_back(columnText(st, 0)); });
  if (rc != SQLITE_OK) return failed(db, rc, "quick_check");
  if (problems.size() != 1 || problems[0] != "ok") {
    std::string first = problems.empty() ? std::string("no answer") : problems[0];
    for (char& c : first)
      if (c == '\n') c = ' ';
    return {FileState::Bad, "quick_check: " + first};
  }

  struct Column {
    std::string name, type;
    int pk;
    bool operator==(const Column&) const = default;
  };
  std::vector<Column> columns;
  rc = eachRow(db, "PRAGMA table_info(store_fields)", [&](sqlite3_stmt* st) {
    columns.push_back({columnText(st, 1), upper(columnText(st, 2)), sqlite3_column_int(st, 5)});
  });
  if (rc != SQLITE_OK) return failed(db, rc, "reading the table");
  if (columns.empty()) return {FileState::NeedsTable, {}};
  const std::vector<Column> want = {{"store", "TEXT", 1}, {"field", "TEXT", 2}, {"value", "BLOB", 0}};
  if (columns != want) return {FileState::Bad, "its table store_fields has an unexpected shape"};
  return {FileState::Good, {}};
}

std::string baseName(const std::string& p) {
  const size_t slash = p.find_last_of('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

// Reads up to `n` bytes from the start of `path`. Answers the count read,
// or -1 with errno set.
long readHead(const std::string& path, uint8_t* buf, size_t n) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return -1;
  const size_t got = std::fread(buf, 1, n, f);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    errno = EIO;
    return -1;
  }
  return static_cast<long>(got);
}

// Looks at the raw bytes before SQLite opens anything. SQLite silently
// deletes a "-journal" that is not a rollback journal, and merges a "-wal"
// into its database on close; for a file that is not ours both would change
// what we then move aside, so such files are refused here, untouched.
Verdict precheck(const std::string& path) {
  static const uint8_t kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
  static const char kDbMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

  struct stat sb;
  // A FIFO, device or directory in place of the file or a companion would
  // block or fail inside SQLite: treated as unreadable, never touched.
  for (const std::string& p : {path, path + "-journal", path + "-wal", path + "-shm"})
    if (stat(p.c_str(), &sb) == 0 && !S_ISREG(sb.st_mode))
      return {FileState::Unavailable, baseName(p) + " is not a regular file"};
  if (lstat(path.c_str(), &sb) != 0) {
    if (errno != ENOENT) return {FileState::Unavailable, std::strerror(errno)};
    // SQLite drops a journal or log lying next to a database it creates.
    for (const char* c : {"-journal", "-wal"})
      if (lstat((path + c).c_str(), &sb) == 0 && sb.st_size > 0)
        return {FileState::Bad, std::string("a ") + c + " file lies there without its database"};
    return {FileState::Good, {}};  // created fresh
  }

  // We never write a -wal; SQLite would adopt or delete one it finds.
  if (lstat((path + "-wal").c_str(), &sb) == 0 && sb.st_size > 0)
    return {FileState::Bad, "a -wal file lies next to it"};

  uint8_t j[8];
  const long jn = readHead(path + "-journal", j, sizeof j);
  if (jn < 0 && errno != ENOENT) return {FileState::Unavailable, std::string("-journal: ") + std::strerror(errno)};
  if (jn > 0 && j[0] != 0) {
    if (jn < 8 || std::memcmp(j, kJournalMagic, 8) != 0)
      return {FileState::Bad, "the -journal file next to it is not a SQLite journal"};
    // A real hot journal: SQLite restores the database from it, then the
    // usual checks run on the result.
    return {FileState::Good, {}};
  }

  uint8_t h[100];
  const long n = readHead(path, h, sizeof h);
  if (n < 0) return {FileState::Unavailable, std::strerror(errno)};
  if (n == 0) return {FileState::Good, {}};  // an empty file is a new database
  if (n < 100 || std::memcmp(h, kDbMagic, 16) != 0 || h[18] < 1 || h[18] > 2 || h[19] < 1 || h[19] > 2)
    return {FileState::Bad, "it is not a SQLite database"};
  if (h[18] == 2 || h[19] == 2) return {FileState::Bad, "it uses a write-ahead log, which this game never does"};
  const uint32_t appId = (uint32_t{h[68]} << 24) | (uint32_t{h[69]} << 16) | (uint32_t{h[70]} << 8) | h[71];
  if (appId != 0 && appId != static_cast<uint32_t>(StoreDb::kApplicationId))
    return {FileState::Bad, "it belongs to another program (application_id " + std::to_string(appId) + ")"};
  return {FileState::Good, {}};
}

// Journal settings, and our table plus application id in one transaction so
// a crash cannot leave a half-made database that we would then reject.
bool prepareDb(sqlite3* db, bool needsTable) {
  std::string mode;
  if (eachRow(db, "PRAGMA journal_mode=DELETE", [&](sqlite3_stmt* st) { mode = columnText(st, 0); }) != SQLITE_OK)
    return false;
  if (mode != "delete") return false;
  if (!exec(db, "PRAGMA synchronous=FULL")) return false;
  if (!needsTable) return true;
  const std::string setId = "PRAGMA application_id=" + std::to_string(StoreDb::kApplicationId);
  if (!exec(db, "BEGIN IMMEDIATE")) return false;
  if (exec(db, kCreateTable) && exec(db, setId.c_str()) && exec(db, "COMMIT")) return true;
  exec(db, "ROLLBACK");
  return false;
}

// ---- moving a file aside ---------------------------------------------------

// True unless the name is certainly free; a name we cannot check is not taken.
bool nameTaken(const std::string& p) {
  struct stat sb;
  return lstat(p.c_str(), &sb) == 0 || errno != ENOENT;
}

// rename() that fails with EEXIST instead of replacing the target.
int renameNoReplace(const std::string& from, const std::string& to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
  // File system without an atomic no-replace rename: check, then rename.
  if (nameTaken(to)) {
    errno = EEXIST;
    return -1;
  }
  return std::rename(from.c_str(), to.c_str());
}

std::string stamp(const DateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buf;
}

// Renames `path` (and its companions) to "<path>.corrupt-<stamp>[-n]".
// Answers the new path, or "" with `error` set; nothing is ever removed.
std::string moveAside(const std::string& path, const DateTime& when, std::string& error) {
  const std::string base = path + ".corrupt-" + stamp(when);
  for (int n = 1; n < 10000; ++n) {
    const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
    bool taken = nameTaken(target);
    for (const char* c : kCompanions) taken = taken || nameTaken(target + c);
    if (taken) continue;
    // ENOENT: only companions were left (an earlier move stopped halfway).
    if (renameNoReplace(path, target) != 0 && errno != ENOENT) {
      if (errno == EEXIST) continue;
      error = std::strerror(errno);
      return {};
    }
    for (const char* c : kCompanions) {
      const std::string from = path + c;
      struct stat sb;
      if (lstat(from.c_str(), &sb) != 0) continue;
      if (renameNoReplace(from, target + c) != 0) {
        error = "moved the file to " + target + " but not its " + c + " file: " + std::strerror(errno);
        return {};
      }
    }
    return target;
  }
  error = "no free name next to it";
  return {};
}

// A path as a file: URI (for the immutable read of a file moved aside).
std::string fileUri(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string out = "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out += char(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out + "?immutable=1";
}

// Every row of a file, one statement per row, so that a damaged page loses
// only the rows on it. The row ids come from the table and from its key's
// index, each read until it fails.
void eachSalvagedRow(sqlite3* db, const std::function<void(sqlite3_stmt*)>& row) {
  std::set<int64_t> ids;
  auto collect = [&](sqlite3_stmt* st) { ids.insert(sqlite3_column_int64(st, 0)); };
  eachRow(db, "SELECT rowid FROM store_fields NOT INDEXED", collect);
  eachRow(db, "SELECT rowid FROM store_fields INDEXED BY sqlite_autoindex_store_fields_1", collect);
  Stmt one(db,
           "SELECT store, field, CASE WHEN typeof(value) = 'blob' AND length(value) <= ?2 THEN value END"
           " FROM store_fields NOT INDEXED WHERE rowid = ?1");
  if (!one.ok()) return;
  for (int64_t id : ids) {
    sqlite3_bind_int64(one.get(), 1, id);
    sqlite3_bind_int64(one.get(), 2, int64_t(StoreDb::kMaxValueBytes));
    if (sqlite3_step(one.get()) == SQLITE_ROW) row(one.get());
    sqlite3_reset(one.get());
  }
}

}  // namespace

// ---- Store -----------------------------------------------------------------

bool Store::has(const std::string& field) const { return fields_.count(field) != 0; }

std::optional<Value> Store::get(const std::string& field) const {
  auto it = fields_.find(field);
  if (it == fields_.end()) return std::nullopt;
  return it->second;
}

Value Store::getOr(const std::string& field, const Value& fallback) const {
  auto it = fields_.find(field);
  return it == fields_.end() ? fallback : it->second;
}

std::string Store::text(const std::string& field, const std::string& fallback) const {
  auto it = fields_.find(field);
  return it == fields_.end() ? fallback : textOr(it->second, fallback);
}

bool Store::flag(const std::string& field, bool fallback) const {
  auto it = fields_.find(field);
  return it == fields_.end() ? fallback : flagOr(it->second, fallback);
}

void Store::set(const std::string& field, const Value& v) {
  fields_[field] = v;
  db_->markDirty(name_, field);
}

void Store::remove(const std::string& field) {
  fields_.erase(field);
  db_->markDirty(name_, field);
}

void Store::clear() {
  fields_.clear();
  db_->markCleared(name_);
}

std::vector<std::string> Store::fields() const {
  std::vector<std::string> out;
  out.reserve(fields_.size());
  for (const auto& [k, v] : fields_) out.push_back(k);
  return out;
}

FlushResult Store::flush(double bytes) {
  (void)bytes;  // there is no quota to ask; the size is only a request
  if (db_->options().pendingFlush) {
    if (const DebugLog* log = db_->options().log) log->write("store", "flush of " + name_ + " is pending");
    return FlushResult::Pending;
  }
  return db_->commit() ? FlushResult::Flushed : FlushResult::Failed;
}

bool Store::revert() { return db_->reread(*this); }

// ---- StoreDb ---------------------------------------------------------------

StoreDb::StoreDb(const std::string& path, StoreOptions opt) : path_(path), opt_(opt) {
  for (int i = 0; i < kStoreCount; ++i)
    stores_.push_back(std::unique_ptr<Store>(new Store(this, "vkt3_" + std::to_string(i))));
  waitUntilUs_ = nowUs() + 1000LL * std::max(0, opt_.openWaitMs);
  if (path == ":memory:") {
    openInMemory();
  } else if (!lockFile(path)) {
    readAnotherCopysFile(path);
    openInMemory();
  } else if (!openFile(path)) {
    openInMemory();
  } else if (!readAll(db_)) {
    // Half a file read is no file read: playing on would write it back
    // with the unread rows missing.
    std::cerr << "Store: reading " << path_ << " failed: " << sqlite3_errmsg(db_)
              << "; the file is left as it is and progress will not be saved this session\n";
    if (opt_.log) opt_.log->write("store", std::string("reading failed: ") + sqlite3_errmsg(db_));
    sqlite3_close_v2(db_);
    db_ = nullptr;
    openMessage_ = kMsgUnread;
    openInMemory();
  }
  if (db_) sqlite3_busy_timeout(db_, 0);
  if (opt_.log) {
    if (!movedAside_.empty()) opt_.log->write("store", "moved the unreadable save file aside to " + movedAside_);
    if (carried_ > 0) opt_.log->write("store", "carried " + std::to_string(carried_) + " rows into the fresh file");
    if (!openMessage_.empty()) opt_.log->write("store", "problem opening " + path_ + ": " + openMessage_);
    opt_.log->write("store", (persistent_ ? "saving to " + path_ : std::string("kept in memory only")));
  }
}

StoreDb::~StoreDb() {
  if (db_) sqlite3_busy_timeout(db_, kCloseBusyTimeoutMs);
  if (dirty() && !commit())
    std::cerr << "Store: the last changes could not be written to " << path_ << "\n";
  sqlite3_close_v2(db_);
  if (lockFd_ >= 0) close(lockFd_);  // closing releases the lock
}

// False only when another copy holds the lock. A lock that cannot be taken
// for another reason (a read-only folder, a file system without locks)
// leaves the file to the usual checks.
bool StoreDb::lockFile(const std::string& path) {
  const std::string lockPath = path + ".lock";
  const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    if (opt_.log) opt_.log->write("store", "no lock file " + lockPath + ": " + std::strerror(errno));
    return true;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
    lockFd_ = fd;
    return true;
  }
  const int err = errno;
  close(fd);
  if (err != EWOULDBLOCK) {
    if (opt_.log) opt_.log->write("store", "could not lock " + lockPath + ": " + std::strerror(err));
    return true;
  }
  anotherCopy_ = true;
  openMessage_ = kMsgAnotherCopy;
  std::cerr << "Save file " << path << " is in use by another copy of the game; progress will not be saved this session.\n";
  return false;
}

// The other copy owns the file: read it as it stands, never check, move or
// write it. What does not read leaves the stores empty.
void StoreDb::readAnotherCopysFile(const std::string& path) {
  sqlite3* db = nullptr;
  if (precheck(path).state == FileState::Good &&
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_handler(db, waitForLock, &waitUntilUs_);
    if (!readAll(db) && opt_.log) opt_.log->write("store", std::string("reading the other copy's file failed: ") + sqlite3_errmsg(db));
  }
  sqlite3_close_v2(db);
}

bool StoreDb::openFile(const std::string& path) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    sqlite3* db = nullptr;
    Verdict v = precheck(path);
    if (v.state == FileState::Good) {
      const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
      if (rc != SQLITE_OK) {
        v = {FileState::Unavailable, db ? sqlite3_errmsg(db) : "out of memory"};
      } else {
        sqlite3_busy_handler(db, waitForLock, &waitUntilUs_);
        v = examine(db);
      }
    }
    if (v.state == FileState::Good || v.state == FileState::NeedsTable) {
      if (prepareDb(db, v.state == FileState::NeedsTable)) {
        db_ = db;
        persistent_ = sqlite3_db_readonly(db, "main") == 0;
        if (!persistent_) {
          openMessage_ = kMsgReadOnly;
          std::cerr << "Save file " << path << " is read-only; progress will not be saved.\n";
        }
        if (!movedAside_.empty()) carryOver(movedAside_);
        return true;
      }
      v = {FileState::Unavailable, std::string("setting it up: ") + sqlite3_errmsg(db)};
    }
    sqlite3_close_v2(db);

    // A file that still fails right after being replaced is not ours to fix.
    if (v.state == FileState::Unavailable || attempt == 1) {
      openMessage_ = kMsgUnavailable;
      std::cerr << "Save file " << path << " could not be opened (" << v.reason
                << "); progress will not be saved this session.\n";
      return false;
    }

    std::string error;
    const DateTime when = opt_.clock ? opt_.clock->now() : DateClock().now();
    const std::string aside = moveAside(path, when, error);
    if (aside.empty()) {
      openMessage_ = kMsgCannotMove;
      std::cerr << "Save file " << path << " could not be read (" << v.reason
                << ") and could not be moved aside (" << error
                << "); it was left untouched and progress will not be saved this session.\n";
      return false;
    }
    movedAside_ = aside;
    openMessage_ = std::string(kMsgMovedHead) + baseName(aside) + kMsgMovedTail;
    std::cerr << "Save file " << path << " could not be read (" << v.reason << "); moved it to " << aside
              << " and started a fresh save.\n";
  }
  return false;
}

// Copies every row of the file moved aside that still reads and decodes
// into the fresh database, in one transaction. The file aside is opened
// immutable and read-only: it stays exactly as it was found.
void StoreDb::carryOver(const std::string& aside) {
  sqlite3* from = nullptr;
  if (sqlite3_open_v2(fileUri(aside).c_str(), &from, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(from);
    return;
  }
  int rows = 0;
  size_t bytes = 0;
  if (exec(db_, "BEGIN IMMEDIATE")) {
    Stmt put(db_, "INSERT OR IGNORE INTO store_fields (store, field, value) VALUES (?1, ?2, ?3)");
    bool ok = put.ok();
    eachSalvagedRow(from, [&](sqlite3_stmt* st) {
      const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(st, 2));
      const auto size = static_cast<size_t>(sqlite3_column_bytes(st, 2));
      const std::string store = columnText(st, 0);
      if (!ok || !findStore(store) || bytes + size > kMaxFileBytes || !decode(data, size)) return;
      put.bindText(1, store);
      put.bindText(2, columnText(st, 1));
      sqlite3_bind_blob64(put.get(), 3, data, size, SQLITE_TRANSIENT);
      ok = put.run();
      bytes += size;
      ++rows;
    });
    if (ok && exec(db_, "COMMIT")) {
      carried_ = rows;
    } else {
      exec(db_, "ROLLBACK");
      std::cerr << "Store: could not carry the readable rows of " << aside << " over: " << sqlite3_errmsg(db_) << "\n";
    }
  }
  sqlite3_close_v2(from);
  if (carried_ > 0) {
    openMessage_ = std::string(kMsgMovedHead) + baseName(aside) + kMsgCarriedTail;
    std::cerr << "Store: carried " << carried_ << " readable rows of " << aside << " into the fresh save.\n";
  }
}

void StoreDb::openInMemory() {
  persistent_ = false;
  if (sqlite3_open(":memory:", &db_) != SQLITE_OK || !exec(db_, kCreateTable)) {
    std::cerr << "Store: could not create an in-memory database\n";
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
}

// Reads every row, again from the start while another process's lock is
// in the way and the wait allows; a read that fails leaves every store
// empty.
bool StoreDb::readAll(sqlite3* from) {
  for (;;) {
    for (auto& st : stores_) st->fields_.clear();
    unreadable_.clear();
    bytesRead_ = itemsRead_ = 0;
    if (readRows(from)) return true;
    const int rc = sqlite3_extended_errcode(from);
    if (!busyCode(rc) || nowUs() >= waitUntilUs_) break;
    usleep(kWaitPollUs);
  }
  for (auto& st : stores_) st->fields_.clear();
  unreadable_.clear();
  return false;
}

// One pass over the rows. A value beyond the bounds is not even fetched
// (SQLite answers its length without reading it).
bool StoreDb::readRows(sqlite3* from) {
  Stmt st(from,
          "SELECT store, field, length(value),"
          " CASE WHEN typeof(value) = 'blob' AND length(value) <= ?1 THEN value END FROM store_fields");
  if (!st.ok()) return false;
  sqlite3_bind_int64(st.get(), 1, int64_t(kMaxValueBytes));
  int rc;
  while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
    Store* s = findStore(columnText(st.get(), 0));
    if (!s) continue;  // not one of ours; left in the file untouched
    const std::string field = columnText(st.get(), 1);
    const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(st.get(), 3));
    const auto size = static_cast<size_t>(sqlite3_column_bytes(st.get(), 3));
    std::string why;
    size_t items = 0;
    std::optional<Value> v;
    if (data == nullptr) {
      why = std::to_string(sqlite3_column_int64(st.get(), 2)) + " bytes, more than the game ever writes";
    } else if (bytesRead_ + size + field.size() > kMaxFileBytes) {
      why = "the file holds more than the game ever writes";
    } else if (!(v = decode(data, size, &items))) {
      why = "it does not decode, or holds more than the game ever writes";
    } else if (itemsRead_ + items > kMaxFileItems) {
      v.reset();
      why = "the file holds more values than the game ever writes";
    }
    if (!v) {
      unreadable_.insert({s->name(), field});
      if (opt_.log) opt_.log->write("store", "skipped the unreadable field " + field + " of " + s->name() + " (" + why + ")");
      continue;
    }
    bytesRead_ += size + field.size();
    itemsRead_ += items;
    s->fields_[field] = std::move(*v);
  }
  return rc == SQLITE_DONE;
}

bool StoreDb::reread(Store& s) {
  if (!db_) return false;
  Stmt st(db_, "SELECT field, value FROM store_fields WHERE store = ?1");
  if (!st.ok()) return false;
  st.bindText(1, s.name());
  std::map<std::string, Value> fields;
  int rc;
  while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
    const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(st.get(), 1));
    if (auto v = decode(data, static_cast<size_t>(sqlite3_column_bytes(st.get(), 1))))
      fields[columnText(st.get(), 0)] = std::move(*v);
  }
  if (rc != SQLITE_DONE) return false;
  s.fields_ = std::move(fields);
  cleared_.erase(s.name());
  auto it = dirty_.lower_bound({s.name(), std::string()});
  while (it != dirty_.end() && it->first == s.name()) it = dirty_.erase(it);
  return true;
}

Store* StoreDb::findStore(const std::string& name) {
  for (auto& s : stores_)
    if (s->name() == name) return s.get();
  return nullptr;
}

Store& StoreDb::store(int i) {
  if (i < 0 || i >= kStoreCount) throw std::out_of_range("no store number " + std::to_string(i));
  return *stores_[static_cast<size_t>(i)];
}

Store& StoreDb::store(const std::string& name) {
  if (Store* s = findStore(name)) return *s;
  throw std::out_of_range("no store named " + name);
}

void StoreDb::markDirty(const std::string& store, const std::string& field) { dirty_.insert({store, field}); }

void StoreDb::markCleared(const std::string& store) {
  cleared_.insert(store);
  // The wipe removes every row of the store; older per-field changes are moot.
  auto it = dirty_.lower_bound({store, std::string()});
  while (it != dirty_.end() && it->first == store) it = dirty_.erase(it);
}

bool StoreDb::commit() {
  if (!dirty()) return true;
  if (!db_) return false;
  bool ok = exec(db_, "BEGIN IMMEDIATE");
  if (ok) {
    Stmt wipe(db_, "DELETE FROM store_fields WHERE store = ?1");
    Stmt put(db_, "INSERT OR REPLACE INTO store_fields (store, field, value) VALUES (?1, ?2, ?3)");
    Stmt drop(db_, "DELETE FROM store_fields WHERE store = ?1 AND field = ?2");
    ok = wipe.ok() && put.ok() && drop.ok();
    for (auto it = cleared_.begin(); ok && it != cleared_.end(); ++it) {
      wipe.bindText(1, *it);
      ok = wipe.run();
    }
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
      const Store* s = findStore(it->first);
      auto f = s->fields_.find(it->second);
      if (f == s->fields_.end()) {
        drop.bindText(1, it->first);
        drop.bindText(2, it->second);
        ok = drop.run();
      } else {
        const std::vector<uint8_t> bytes = encode(f->second);
        put.bindText(1, it->first);
        put.bindText(2, it->second);
        sqlite3_bind_blob64(put.get(), 3, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
        ok = put.run();
      }
    }
  }
  if (ok) ok = exec(db_, "COMMIT");
  if (!ok) {
    const int rc = sqlite3_extended_errcode(db_);
    const bool busy = (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED;
    busyCommits_ = busy ? busyCommits_ + 1 : 0;
    if (!commitFailing_) {
      std::cerr << "Store: commit to " << path_ << " failed: " << sqlite3_errmsg(db_)
                << "; the changes stay queued\n";
      if (opt_.log) opt_.log->write("store", std::string("commit failed: ") + sqlite3_errmsg(db_));
      commitFailure_ = std::string(kMsgCommitHead) + commitReason(rc) + kMsgCommitTail;
    }
    lastFailureReason_ = commitReason(rc);
    if (!commitFailing_ && !busy) noticePending_ = true;
    if (busy && busyCommits_ == kBusyCommitsBeforeNotice) noticePending_ = true;
    commitFailing_ = true;
    if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
    return false;
  }
  if (commitFailing_ && opt_.log) opt_.log->write("store", "commit works again; the queued changes are written");
  commitFailing_ = false;
  lastFailureReason_.clear();
  noticePending_ = false;
  busyCommits_ = 0;
  ++commitsWritten_;
  dirty_.clear();
  cleared_.clear();
  return true;
}

std::string StoreDb::takeCommitNotice() {
  if (!noticePending_) return {};
  noticePending_ = false;
  return commitFailure_;
}

std::vector<uint8_t> StoreDb::encode(const Value& v) { return Value::to_cbor(v); }

std::optional<Value> StoreDb::decode(const uint8_t* data, size_t size, size_t* items) {
  if (data == nullptr || size == 0 || size > kMaxValueBytes) return std::nullopt;
  CborCheck check(data, size);
  if (!check.whole()) return std::nullopt;
  if (items) *items = check.items();
  try {
    Value v = Value::from_cbor(data, data + size, /*strict=*/true, /*allow_exceptions=*/false,
                               Value::cbor_tag_handler_t::store);
    if (v.is_discarded()) return std::nullopt;
    return v;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace qm
