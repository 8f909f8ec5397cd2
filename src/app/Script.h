// The automation script of headless runs: one command per line, '#'
// comments. See README ("Headless runs") for the commands.
#pragma once
#include <string>

namespace qm {

class GameHost;
class SoftwareCanvas;

struct ScriptResult {
  int exitCode = 0;     // 0 fine, 2 a bad line or a missing path
  std::string message;  // names the line on failure
};

ScriptResult runScript(GameHost& host, SoftwareCanvas& canvas, const std::string& text);

}  // namespace qm
