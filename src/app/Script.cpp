/*
 * Drives the game from a text of commands, one line at a time, and stops at the first line it
 * cannot carry out. Each line is trimmed, split into a command word and the rest, checked, and
 * then turned into frames, input on the stage or a file written out. The loop runs frames only for
 * the commands frames and wait, so input from neighbouring lines arrives with no frame between. A
 * click by path first looks up the object, then searches for a point on its shape, and sends press
 * and release there.
 */
#include "app/Script.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/GameHost.h"
#include "app/Options.h"
#include "app/StateDump.h"
#include "render/Renderer.h"

namespace qm {

namespace {

// A decimal number within [lo, hi]; "nan", "inf", hex and overflowing text are not.
bool toNumber(const std::string& s, double lo, double hi, double& out) {
  // The character filter comes first because std::stod alone would accept "0x10", "inf" and
  // leading blanks.
  if (s.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
  try {
    size_t n = 0;
    out = std::stod(s, &n);
    // stod stops quietly at the first character it cannot use: "1.5.2" gives 1.5 with n = 3 out of
    // 5, so the length test refuses it. Empty text makes stod throw and ends as false too. `out`
    // may have changed even when the answer is false.
    return n == s.size() && std::isfinite(out) && out >= lo && out <= hi;
  } catch (...) {
    return false;
  }
}

// A point inside o's shape where a click reaches o (or one of its children);
// failing that, any point of its shape.
bool pointInside(Stage& st, DisplayObject& o, double& px, double& py) {
  if (st.reachablePoint(o, px, py)) return true;
  Rect b = o.getBounds();
  const int n = 24;
  for (int iy = 0; iy <= n; ++iy)
    for (int ix = 0; ix <= n; ++ix) {
      // The offsets run 0, 1, -1, 2, -2 up to 12, -12, so the search spreads from the centre, one
      // full row after another. In a box at x = 0 and 240 wide, the columns tried are 120, 130,
      // 110 and so on to 240 and 0. A shape that slips between these points counts as not found.
      int ox = (ix % 2 ? 1 : -1) * ((ix + 1) / 2), oy = (iy % 2 ? 1 : -1) * ((iy + 1) / 2);
      double x = b.x + b.w / 2 + ox * b.w / n, y = b.y + b.h / 2 + oy * b.h / n;
      if (o.hitTestPoint(x, y, true)) {
        px = x, py = y;
        return true;
      }
    }
  return false;
}

// True only when every byte reached the file (a full disk shows at the close).
bool writeFile(const std::string& path, const std::string& data) {
  std::ofstream f(path, std::ios::binary);
  f << data;
  // Closing before the test flushes what is still buffered; a failed open or write also stays
  // marked on the stream, so one test covers them.
  f.close();
  return !f.fail();
}

}  // namespace

bool clickOnPath(GameHost& h, const std::string& path, std::string* why) {
  DisplayObject* o = nullptr;
  if (!path.empty() && path[0] == '/')
    o = h.stage.find(path);
  else if (Clip* mc = h.ctx->main.MC; mc && mc->onStage())
    o = mc->find(path);
  else
    o = h.stage.find(path);
  if (!o) {
    if (why) *why = "no clip at " + path;
    return false;
  }
  double x = 0, y = 0;
  if (!pointInside(h.stage, *o, x, y)) {
    if (why) *why = "nothing to click inside " + path;
    return false;
  }
  // The release needs only the point, not `o`, so it does not matter here if the press removes the
  // object. True means both events were sent, not that something reacted.
  h.stage.pointerPress(x, y);
  h.stage.pointerRelease(x, y);
  return true;
}

ScriptResult runScript(GameHost& h, SoftwareCanvas& canvas, const std::string& text,
                       const std::function<int()>& interrupted) {
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  int stopCode = 0;
  auto fail = [&](const std::string& why) {
    return ScriptResult{2, "script line " + std::to_string(lineNo) + ": " + shortText(why, 200) + ": " + shortText(line)};
  };
  // True when the run is to end now: the game quit or a signal came.
  auto stopped = [&] {
    // The first non-zero answer is kept and `interrupted` is not asked again, so the exit code
    // cannot change while the loops wind down. A quit leaves stopCode at 0.
    if (interrupted && !stopCode) stopCode = interrupted();
    return stopCode != 0 || h.quitRequested();
  };
  while (std::getline(in, line)) {
    ++lineNo;
    if (stopped()) break;
    std::string body = line;
    if (auto p = body.find_first_not_of(" \t\r"); p != std::string::npos) body = body.substr(p); else body.clear();
    while (!body.empty() && (body.back() == '\r' || body.back() == ' ' || body.back() == '\t')) body.pop_back();
    if (body.empty() || body[0] == '#') continue;
    std::string cmd = body.substr(0, body.find(' '));
    // Trailing blanks are already gone, so a body longer than its command holds a space and at
    // least one character more. `rest` keeps inner blanks for paths, file names and typed text;
    // `args` splits at them.
    std::string rest = body.size() > cmd.size() ? body.substr(cmd.size() + 1) : "";
    std::vector<std::string> args;
    {
      std::istringstream as(rest);
      std::string a;
      while (as >> a) args.push_back(a);
    }
    auto num = [&](size_t i, double& v, double lo, double hi) {
      return i < args.size() && toNumber(args[i], lo, hi, v);
    };
    auto point = [&](double& v, size_t i) { return num(i, v, -kMaxScriptCoordinate, kMaxScriptCoordinate); };
    double a = 0, b = 0;
    if (cmd == "frames") {
      // The floor test refuses 2.5 but lets 1e3 through as 1000. The upper bound also keeps the
      // cast to int in range.
      if (args.size() != 1 || !num(0, a, 0, kMaxScriptFrames) || a != std::floor(a))
        return fail("frames needs a whole count from 0 to " + std::to_string(int(kMaxScriptFrames)));
      for (int i = 0; i < int(a) && !stopped(); ++i) h.frame();
    } else if (cmd == "wait") {
      if (args.size() != 1 || !num(0, a, 0, kMaxScriptWaitMs))
        return fail("wait needs milliseconds from 0 to " + std::to_string(int(kMaxScriptWaitMs)));
      // Waiting means running frames until the stage's clock gets there, not sleeping. If a frame
      // moved the clock by 40 ms, "wait 100" would run three and end 20 ms late; "wait 0" runs
      // none.
      double until = h.stage.nowMs() + a;
      while (h.stage.nowMs() < until && !stopped()) h.frame();
    } else if (cmd == "click" || cmd == "press" || cmd == "move" || cmd == "release") {
      if (args.size() != 2 || !point(a, 0) || !point(b, 1))
        return fail(cmd + " needs X Y, each within " + std::to_string(int(kMaxScriptCoordinate)) + " of 0");
      // A click passes both the first and the last test, so it is a press and a release within the
      // same frame.
      if (cmd == "click" || cmd == "press") h.stage.pointerPress(a, b);
      if (cmd == "move") h.stage.pointerMove(a, b);
      if (cmd == "click" || cmd == "release") h.stage.pointerRelease(a, b);
    } else if (cmd == "click-on") {
      if (rest.empty()) return fail("click-on needs a path");
      std::string why;
      if (!clickOnPath(h, rest, &why)) return fail(why);
    } else if (cmd == "key" || cmd == "key-up") {
      if (args.size() != 1 || !Stage::isKeyName(args[0]))
        return fail(cmd + " needs one of back, menu, escape, enter, backspace, up, down, left, right, tab, "
                    "backtab, space, pageup, pagedown");
      if (cmd == "key") h.stage.key(args[0]);
      else h.stage.keyUp(args[0]);
    } else if (cmd == "text") {
      h.stage.textInput(rest);
    } else if (cmd == "background" || cmd == "foreground") {
      if (!args.empty()) return fail(cmd + " takes no argument");
      h.stage.lifecycle(cmd == "foreground");
    } else if (cmd == "screenshot") {
      if (rest.empty()) return fail("screenshot needs a file");
      // Draws the stage as it stands now, without running a frame first.
      canvas.render(h.stage);
      if (!canvas.savePng(rest)) return fail("could not write " + rest);
    } else if (cmd == "tree" || cmd == "dump") {
      if (rest.empty()) return fail(cmd + " needs a file");
      auto j = cmd == "tree" ? treeDump(h) : stateDump(h);
      // A name or text from a damaged file may hold broken bytes: replaced, never fatal.
      if (!writeFile(rest, j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n"))
        return fail("could not write " + rest);
    } else {
      return fail("unknown command " + cmd);
    }
  }
  // A stop code outranks a normal end. A quit by the game or the end of the text gives the default
  // result, exit code 0.
  if (stopCode) return {stopCode, "stopped by a signal at script line " + std::to_string(lineNo)};
  return {};
}

}  // namespace qm
