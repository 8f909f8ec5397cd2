/*
 * Feeds arbitrary bytes to the script parser one line at a time and checks what it gives back. A
 * refused line must yield a short message, and an accepted one must keep its numbers and text
 * within the limits of its kind. The first broken rule ends the run and is returned as text; an
 * empty string means that all lines passed.
 */
#include <cmath>
#include <sstream>

#include "app/Options.h"
#include "app/ScriptLine.h"
#include "fuzz/Fuzz.h"

namespace qm::fuzz {

std::string script(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  using K = ScriptLine::Kind;
  while (std::getline(in, line)) {
    ScriptLine c;
    const std::string why = parseScriptLine(line, c);
    if (!why.empty()) {
      // The message a refused line gives stays short, however long the line.
      if (shortText(why, 200).size() > 240 || shortText(line).size() > 100) return "a refusal repeats a long line whole";
      continue;
    }
    // Comes before the range checks because comparisons with NaN are false, so a NaN would slip
    // through the wait and point bounds.
    if (!std::isfinite(c.x) || !std::isfinite(c.y)) return "a parsed number is not finite";
    switch (c.kind) {
      case K::Frames:
        if (c.x < 0 || c.x > kMaxScriptFrames || c.x != std::floor(c.x)) return "frames outside 0..max or not whole";
        break;
      case K::Wait:
        if (c.x < 0 || c.x > kMaxScriptWaitMs) return "wait outside 0..max";
        break;
      case K::Click:
      case K::Press:
      case K::Move:
      case K::Release:
        if (std::fabs(c.x) > kMaxScriptCoordinate || std::fabs(c.y) > kMaxScriptCoordinate)
          return "a point beyond the coordinate bound";
        break;
      case K::ClickOn:
      case K::Screenshot:
      case K::Tree:
      case K::Dump:
        if (c.text.empty()) return "a command that needs a path parsed without one";
        break;
      default:
        break;
    }
    if (c.text.find('\n') != std::string::npos) return "a parsed text holds a line break";
  }
  return {};
}

}  // namespace qm::fuzz
