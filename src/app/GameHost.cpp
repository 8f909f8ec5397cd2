/*
 * Builds one running game from a set of options and steps it frame by frame. The constructor works
 * upwards: asset library, debug log, store database, sound back end, then the context made from
 * them, and last the game on that context. Each frame runs the input hook, advances the stage and
 * commits the stores if they changed. Teardown drops the game before a final commit.
 */
#include "app/GameHost.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "render/SurfaceCapture.h"

namespace qm {

namespace fs = std::filesystem;

// A non-empty QM_ASSETS wins without any check; the other places must hold a clips folder. For
// /opt/q/bin/quillmere the order is /opt/q/assets, /opt/q/bin/assets,
// /opt/q/share/quillmere/assets, then the source tree. The source tree is also the answer when
// nothing matches, so the result may name a folder that does not exist.
std::string findAssetsDir() {
  if (const char* env = std::getenv("QM_ASSETS"); env && *env) return env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  std::vector<fs::path> candidates;
#ifdef __EMSCRIPTEN__
  candidates.push_back("/assets");  // packed with the page
#endif
  if (!ec) {
    candidates.push_back(exe.parent_path().parent_path() / "assets");
    candidates.push_back(exe.parent_path() / "assets");
    candidates.push_back(exe.parent_path().parent_path() / "share" / "quillmere" / "assets");
  }
  candidates.push_back(fs::path(QM_SOURCE_DIR) / "assets");
  for (auto& c : candidates)
    if (fs::is_directory(c / "clips", ec)) return c.string();
  return (fs::path(QM_SOURCE_DIR) / "assets").string();
}

void debugLineToStderr(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

namespace {
// A library handed in is used as it stands, and opt.assetsDir is then ignored.
std::shared_ptr<const Library> libraryFor(const HostOptions& opt) {
  if (opt.library) return opt.library;
  auto lib = std::make_shared<Library>();
  lib->assetsRoot = opt.assetsDir.empty() ? findAssetsDir() : opt.assetsDir;
  lib->loadDir(lib->assetsRoot + "/clips");
  lib->loadCatalogues(lib->assetsRoot + "/i18n");
  return lib;
}
}  // namespace

GameHost::GameHost(HostOptions opt) : library(libraryFor(opt)), rng(opt.seed) {
  if (opt.debug) debugLog = DebugLog(debugLineToStderr, [this] { return stage.nowMs() / 1000; });
  assetsDir = library->assetsRoot;
  assetProblems = library->errors();

  StoreOptions so;
  so.pendingFlush = opt.pendingFlush;
  so.clock = &clock;
  so.log = &debugLog;
  // An empty dataDir selects the in-memory database even when memoryStore is false.
  if (opt.memoryStore || opt.dataDir.empty()) {
    db = std::make_unique<StoreDb>(":memory:", so);
  } else {
    dataDir = opt.dataDir;
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    db = std::make_unique<StoreDb>((fs::path(dataDir) / kStoreFileName).string(), so);
  }

  if (opt.sound) {
    sound = std::move(opt.sound);
  } else {
    auto rec = std::make_unique<RecordingSoundBackend>();
    // This raw pointer is taken before the move; sound owns the object. It stays null when the
    // caller supplied a back end.
    recorder = rec.get();
    sound = std::move(rec);
  }

  Platform p;
  p.touch = opt.touch;
  p.debug = opt.debug;
  p.quit = [this] { quit_ = true; };
  p.log = debugLog;
  ctx = std::make_unique<Ctx>(stage, rng, clock, *db, *sound, p);
  capture = std::make_unique<SurfaceCapture>(stage, assetsDir);
  ctx->capture = capture.get();
  game = std::make_unique<Game>(*ctx);
  // What the start screen says about the saves: the file's state, then a
  // damaged profile version (kept, repaired at the language step).
  std::string notice = db->openMessage();
  if (std::string v = ctx->sl.versionNotice(); !v.empty()) notice += (notice.empty() ? "" : "\n") + v;
  if (!notice.empty()) game->setStartMessage(notice);
}

GameHost::~GameHost() {
  // The game goes while the context, stores and sound it was built on still exist.
  game.reset();
  if (db) db->commit();
}

void GameHost::frame() {
  if (beforeFrame) beforeFrame();
  stage.advanceFrame();
  if (db->dirty()) db->commit();
  // Flushes from the game commit too; whichever failed first, say so once.
  if (std::string notice = db->takeCommitNotice(); !notice.empty()) game->showStoreNotice(notice);
}

}  // namespace qm
