// A disk that fills up on demand, in process: while it lives, SQLite's
// default file system is a shim over the real one whose writes fail with
// SQLITE_FULL once `full` is set, as a real full disk fails them (a write
// that grows a file; a write inside a file's present size still works, so
// a rollback can restore what it must).
#pragma once
#include <sqlite3.h>

#include <cstring>

namespace qm::test {

class FaultyDisk {
 public:
  FaultyDisk() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "qm-faulty-disk";
    vfs_.szOsFile = int(sizeof(File)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &open;
    vfs_.xDelete = [](sqlite3_vfs* v, const char* n, int s) { return self(v)->real_->xDelete(self(v)->real_, n, s); };
    vfs_.xAccess = [](sqlite3_vfs* v, const char* n, int f, int* o) {
      return self(v)->real_->xAccess(self(v)->real_, n, f, o);
    };
    vfs_.xFullPathname = [](sqlite3_vfs* v, const char* n, int k, char* o) {
      return self(v)->real_->xFullPathname(self(v)->real_, n, k, o);
    };
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FaultyDisk() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  bool full = false;
  int refused = 0;  // writes refused so far

 private:
  struct File {
    sqlite3_file base;
    FaultyDisk* disk;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };
  static FaultyDisk* self(sqlite3_vfs* v) { return static_cast<FaultyDisk*>(v->pAppData); }
  static File* file(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

  static int open(sqlite3_vfs* v, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    File* p = file(f);
    std::memset(p, 0, sizeof(File));
    p->disk = self(v);
    const int rc = self(v)->real_->xOpen(self(v)->real_, name, p->real(), flags, outFlags);
    // SQLite closes a file whose methods are set, also after a failed open.
    p->base.pMethods = p->real()->pMethods ? &kMethods : nullptr;
    return rc;
  }

  static constexpr sqlite3_io_methods kMethods = {
      1,  // no shared memory or memory mapping: the game keeps a rollback journal
      [](sqlite3_file* f) { return file(f)->real()->pMethods->xClose(file(f)->real()); },
      [](sqlite3_file* f, void* b, int n, sqlite3_int64 at) { return file(f)->real()->pMethods->xRead(file(f)->real(), b, n, at); },
      [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
        File* p = file(f);
        sqlite3_int64 size = 0;
        if (p->disk->full && p->real()->pMethods->xFileSize(p->real(), &size) == SQLITE_OK && at + n > size) {
          ++p->disk->refused;
          return SQLITE_FULL;
        }
        return p->real()->pMethods->xWrite(p->real(), b, n, at);
      },
      [](sqlite3_file* f, sqlite3_int64 n) { return file(f)->real()->pMethods->xTruncate(file(f)->real(), n); },
      [](sqlite3_file* f, int fl) { return file(f)->real()->pMethods->xSync(file(f)->real(), fl); },
      [](sqlite3_file* f, sqlite3_int64* n) { return file(f)->real()->pMethods->xFileSize(file(f)->real(), n); },
      [](sqlite3_file* f, int l) { return file(f)->real()->pMethods->xLock(file(f)->real(), l); },
      [](sqlite3_file* f, int l) { return file(f)->real()->pMethods->xUnlock(file(f)->real(), l); },
      [](sqlite3_file* f, int* o) { return file(f)->real()->pMethods->xCheckReservedLock(file(f)->real(), o); },
      [](sqlite3_file* f, int op, void* a) { return file(f)->real()->pMethods->xFileControl(file(f)->real(), op, a); },
      [](sqlite3_file* f) { return file(f)->real()->pMethods->xSectorSize(file(f)->real()); },
      [](sqlite3_file* f) { return file(f)->real()->pMethods->xDeviceCharacteristics(file(f)->real()); },
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
  };

  sqlite3_vfs* real_;
  sqlite3_vfs vfs_;
};

}  // namespace qm::test
