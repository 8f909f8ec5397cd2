// The automation script of headless runs: one command per line, '#'
// comments. See README ("Headless runs") for the commands.
#pragma once
#include <functional>
#include <string>

#include "app/ScriptLine.h"

namespace qm {

class GameHost;
class SoftwareCanvas;

struct ScriptResult {
  int exitCode = 0;     // 0 fine, 2 a bad line or a missing path
  std::string message;  // names the line on failure
};

// Presses and releases at a point inside the shape of the object at `path`
// (from the screen clip, or from the root when it starts with '/').
// Returns false with a reason when there is no such object or point.
bool clickOnPath(GameHost& host, const std::string& path, std::string* why = nullptr);

// `interrupted` (optional) is asked between frames and lines; a non-zero
// answer (the exit code) ends the run there.
ScriptResult runScript(GameHost& host, SoftwareCanvas& canvas, const std::string& text,
                       const std::function<int()>& interrupted = {});

}  // namespace qm
