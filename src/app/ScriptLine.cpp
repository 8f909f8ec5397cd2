/*
 * Turns one line of an automation script into a command with checked arguments, without touching
 * the game. The line is trimmed and split into a command word and the rest, and the rest is also
 * split into words; each command then uses whichever form suits it. An empty return value means
 * success, any other text is the reason for refusal.
 */
#include "app/ScriptLine.h"

#include "runtime/Stage.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <vector>

namespace qm {

namespace {

// A decimal number within [lo, hi]; "nan", "inf", hex and overflowing text are not.
bool toNumber(const std::string& s, double lo, double hi, double& out) {
  if (s.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
  try {
    size_t n = 0;
    // stod throws on empty or overflowing text, and the catch turns that into a plain false. It
    // also stops quietly at the first character it cannot use: "1-2" passes the character test but
    // is read as 1 with n at 1, so the size check refuses it.
    out = std::stod(s, &n);
    return n == s.size() && std::isfinite(out) && out >= lo && out <= hi;
  } catch (...) {
    return false;
  }
}

using K = ScriptLine::Kind;

}  // namespace

std::string parseScriptLine(const std::string& line, ScriptLine& out) {
  out = ScriptLine{};
  std::string body = line;
  if (auto p = body.find_first_not_of(" \t\r"); p != std::string::npos) body = body.substr(p); else body.clear();
  while (!body.empty() && (body.back() == '\r' || body.back() == ' ' || body.back() == '\t')) body.pop_back();
  if (body.empty() || body[0] == '#') return {};
  const std::string cmd = body.substr(0, body.find(' '));
  // Drops just the one space after the command, so "text  hi" types " hi" with its leading space.
  // Spaces at the line's end are already gone.
  const std::string rest = body.size() > cmd.size() ? body.substr(cmd.size() + 1) : "";
  std::vector<std::string> args;
  {
    std::istringstream as(rest);
    std::string a;
    while (as >> a) args.push_back(a);
  }
  // A missing argument gives false like a bad one, so callers need no separate index check.
  auto num = [&](size_t i, double& v, double lo, double hi) { return i < args.size() && toNumber(args[i], lo, hi, v); };
  auto point = [&](double& v, size_t i) { return num(i, v, -kMaxScriptCoordinate, kMaxScriptCoordinate); };
  if (cmd == "frames") {
    // The floor test refuses fractions: "2.5" is a valid number but no frame count.
    if (args.size() != 1 || !num(0, out.x, 0, kMaxScriptFrames) || out.x != std::floor(out.x))
      return "frames needs a whole count from 0 to " + std::to_string(int(kMaxScriptFrames));
    out.kind = K::Frames;
  } else if (cmd == "wait") {
    if (args.size() != 1 || !num(0, out.x, 0, kMaxScriptWaitMs))
      return "wait needs milliseconds from 0 to " + std::to_string(int(kMaxScriptWaitMs));
    out.kind = K::Wait;
  } else if (cmd == "click" || cmd == "press" || cmd == "move" || cmd == "release" || cmd == "rclick") {
    if (args.size() != 2 || !point(out.x, 0) || !point(out.y, 1))
      return cmd + " needs X Y, each within " + std::to_string(int(kMaxScriptCoordinate)) + " of 0";
    out.kind = cmd == "click"   ? K::Click
               : cmd == "press" ? K::Press
               : cmd == "move"  ? K::Move
               : cmd == "rclick" ? K::RightClick
                                 : K::Release;
  } else if (cmd == "click-on") {
    // Uses `rest` whole, so a path may contain spaces.
    if (rest.empty()) return "click-on needs a path";
    out.kind = K::ClickOn;
    out.text = rest;
  } else if (cmd == "key" || cmd == "key-up") {
    // The name is checked against the Stage's own list, so a misspelt key fails the line instead
    // of being sent.
    if (args.size() != 1 || !Stage::isKeyName(args[0]))
      return cmd + " needs one of back, menu, escape, enter, backspace, history, wheelup, wheeldown, up, down, "
                   "left, right, tab, backtab, space, pageup, pagedown, hint, close, skip";
    out.kind = cmd == "key" ? K::Key : K::KeyUp;
    out.text = args[0];
  } else if (cmd == "text") {
    out.kind = K::Text;
    out.text = rest;
  } else if (cmd == "background" || cmd == "foreground") {
    if (!args.empty()) return cmd + " takes no argument";
    out.kind = cmd == "foreground" ? K::Foreground : K::Background;
  } else if (cmd == "screenshot" || cmd == "tree" || cmd == "dump") {
    if (rest.empty()) return cmd + " needs a file";
    out.kind = cmd == "screenshot" ? K::Screenshot : cmd == "tree" ? K::Tree : K::Dump;
    out.text = rest;
  } else {
    return "unknown command " + cmd;
  }
  // `out` may be trusted only along with this empty answer; a refused line can leave it partly
  // filled.
  return {};
}

}  // namespace qm
