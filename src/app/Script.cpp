/*
 * Runs an automation script against a game host without a window. Each line is parsed by
 * parseScriptLine and carried out at once, so an error further down shows up after the earlier
 * lines have taken effect. Game time moves only in the commands that run frames; the others act on
 * the stage as it stands. The run ends at the first failing line, at a signal or when the game
 * quits.
 */
#include "app/Script.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "app/GameHost.h"
#include "app/Options.h"
#include "app/StateDump.h"
#include "render/Renderer.h"
#include "runtime/ClickPoint.h"

namespace qm {

namespace {

// True only when every byte reached the file (a full disk shows at the close).
bool writeFile(const std::string& path, const std::string& data) {
  std::ofstream f(path, std::ios::binary);
  f << data;
  f.close();
  return !f.fail();
}

}  // namespace

bool clickOnPath(GameHost& h, const std::string& path, std::string* why) {
  DisplayObject* o = nullptr;
  // A relative path starts at the main clip while that is on stage, and at the root otherwise. A
  // miss inside the main clip is final; the root is not tried after it.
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
  const std::optional<Point> at = clickPoint(h.stage, *o);
  if (!at) {
    if (why) *why = "nothing to click inside " + path;
    return false;
  }
  h.stage.pointerPress(at->x, at->y);
  h.stage.pointerRelease(at->x, at->y);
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
    // The first non-zero code is kept and `interrupted` is not asked again, so the inner frame
    // loops and the outer line loop agree on why the run ended.
    if (interrupted && !stopCode) stopCode = interrupted();
    return stopCode != 0 || h.quitRequested();
  };
  while (std::getline(in, line)) {
    ++lineNo;
    if (stopped()) break;
    ScriptLine c;
    if (std::string why = parseScriptLine(line, c); !why.empty()) return fail(why);
    using K = ScriptLine::Kind;
    switch (c.kind) {
      case K::Blank:
        break;
      case K::Frames:
        for (int i = 0; i < int(c.x) && !stopped(); ++i) h.frame();
        break;
      case K::Wait: {
        // Measured in the stage's time, so the wait ends with the first frame that reaches the
        // target and may overshoot it by part of a frame.
        const double until = h.stage.nowMs() + c.x;
        while (h.stage.nowMs() < until && !stopped()) h.frame();
        break;
      }
      case K::Click:
      case K::Press:
      case K::Move:
      case K::Release:
        // A click is both halves in one go: it passes this test and the release test below, with
        // no frame in between.
        if (c.kind == K::Click || c.kind == K::Press) h.stage.pointerPress(c.x, c.y);
        if (c.kind == K::Move) h.stage.pointerMove(c.x, c.y);
        if (c.kind == K::Click || c.kind == K::Release) h.stage.pointerRelease(c.x, c.y);
        break;
      case K::RightClick:
        h.stage.rightClick(c.x, c.y);
        break;
      case K::ClickOn: {
        std::string why;
        if (!clickOnPath(h, c.text, &why)) return fail(why);
        break;
      }
      case K::Key:
        h.stage.key(c.text);
        break;
      case K::KeyUp:
        h.stage.keyUp(c.text);
        break;
      case K::Text:
        h.stage.textInput(c.text);
        break;
      case K::Background:
      case K::Foreground:
        h.stage.lifecycle(c.kind == K::Foreground);
        break;
      case K::Screenshot:
        // Drawn on demand, so the picture shows the effect of the lines just before it.
        canvas.render(h.stage);
        if (!canvas.savePng(c.text)) return fail("could not write " + c.text);
        break;
      case K::Tree:
      case K::Dump: {
        auto j = c.kind == K::Tree ? treeDump(h) : stateDump(h);
        // A name or text from a damaged file may hold broken bytes: replaced, never fatal.
        if (!writeFile(c.text, j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n"))
          return fail("could not write " + c.text);
        break;
      }
    }
  }
  // A signal gives its own exit code. A quit by the game itself falls through to the plain result
  // with code 0, even if lines are left.
  if (stopCode) return {stopCode, "stopped by a signal at script line " + std::to_string(lineNo)};
  return {};
}

}  // namespace qm
