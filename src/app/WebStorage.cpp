#ifdef __EMSCRIPTEN__
#include "app/WebStorage.h"

#include <emscripten.h>

namespace qm {

namespace {
// Waits (through ASYNCIFY) for the first read of the stored folder.
EM_ASYNC_JS(int, qmMountIdbfs, (const char* dir), {
  const path = UTF8ToString(dir);
  try {
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
  } catch (e) {
    return 0;
  }
  return await new Promise((resolve) => FS.syncfs(true, (err) => resolve(err ? 0 : 1)));
});

EM_JS(void, qmSyncIdbfs, (), {
  // One copy at a time; a request during a copy runs once it ends.
  if (Module.qmSyncing) {
    Module.qmSyncAgain = true;
    return;
  }
  Module.qmSyncing = true;
  const run = () => FS.syncfs(false, (err) => {
    if (err) console.warn("quillmere: saving to the browser's storage failed", err);
    if (Module.qmSyncAgain) {
      Module.qmSyncAgain = false;
      run();
    } else {
      Module.qmSyncing = false;
    }
  });
  run();
});
}  // namespace

bool webMountSaves(const std::string& dir) { return qmMountIdbfs(dir.c_str()) != 0; }

void webSyncSaves() { qmSyncIdbfs(); }

}  // namespace qm
#endif
