// Everything one running game needs, wired together: assets, stage, random
// source, date clock, stores, sound back end and the game itself. Used by
// the desktop front end, the headless runner, the tests and the benchmarks.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "assets/Library.h"
#include "runtime/Capture.h"
#include "runtime/DateClock.h"
#include "runtime/DebugLog.h"
#include "runtime/Random.h"
#include "runtime/SoundBackend.h"
#include "runtime/Stage.h"
#include "runtime/Store.h"
#include "shell/Ctx.h"
#include "shell/Game.h"

namespace qm {

struct HostOptions {
  std::string assetsDir;         // empty: findAssetsDir()
  // Set: the host reads this library (and its assets folder) instead of
  // loading its own; tests share one among all their games.
  std::shared_ptr<const Library> library;
  std::string dataDir;           // empty with memoryStore: nothing on disk
  bool memoryStore = false;
  bool pendingFlush = false;
  uint64_t seed = 1;
  bool debug = false;
  bool touch = false;
  std::unique_ptr<SoundBackend> sound;  // null: a recording back end
};

// The stores' file in a data dir.
constexpr const char* kStoreFileName = "quillmere.sqlite3";

std::string findAssetsDir();
// Writes one debug log line to stderr (the sink of `--debug`).
void debugLineToStderr(const std::string& line);

class GameHost {
 public:
  explicit GameHost(HostOptions opt);
  ~GameHost();

  // One frame of logic; commits the stores when something changed.
  void frame();
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Called at the start of each frame (a replay delivers its input there).
  std::function<void()> beforeFrame;
  bool quitRequested() const { return quit_; }
  void requestQuit() { quit_ = true; }

  std::shared_ptr<const Library> library;  // never null; read-only, maybe shared
  Stage stage{library.get()};
  Random rng;
  DateClock clock;
  DebugLog debugLog;  // silent unless debug; used by the stores and the game
  std::unique_ptr<StoreDb> db;
  std::unique_ptr<SoundBackend> sound;
  RecordingSoundBackend* recorder = nullptr;  // set when the back end records
  std::unique_ptr<BitmapCapture> capture;     // the camera's drawing of the view
  std::unique_ptr<Ctx> ctx;
  std::unique_ptr<Game> game;
  std::string assetsDir;
  std::string dataDir;
  std::vector<std::string> assetProblems;

 private:
  bool quit_ = false;
};

}  // namespace qm
