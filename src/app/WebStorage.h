#pragma once
// The browser build's saves: the store file lives in the page's persistent
// storage (IndexedDB, through Emscripten's IDBFS), copied out after each
// commit. Only the Emscripten build has these.
#ifdef __EMSCRIPTEN__
#include <string>

namespace qm {

// Mounts the persistent folder at `dir` and reads what the browser kept.
// False when the page cannot keep storage (the game then starts fresh and
// its saves last until the page closes).
bool webMountSaves(const std::string& dir);
// Copies the folder out to the browser's storage (asynchronously; a copy
// asked for while one runs follows it).
void webSyncSaves();

}  // namespace qm
#endif
