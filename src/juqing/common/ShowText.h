// Types a line onto the story line `td`, one character per tick. The story
// player waits on ctx.plot.zt: 0 while typing, 1 once the line stands (and
// any animation inside the picture has reached its last frame).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/Timer.h"

namespace qm {

struct Ctx;

class ShowText {
 public:
  static constexpr double kInterval = 30;
  // `whole`: the text stands at once (fast-forward) and only the end is waited for.
  ShowText(Ctx& ctx, std::string text, unsigned color = 0xFFFFFF, double intervalMs = kInterval, int repeat = 0,
           bool whole = false);
  ~ShowText();
  bool running() const { return timer_ && timer_->running(); }
  // The whole line, however much of it stands yet (the layout fits it once).
  // In the language shown: the whole line is looked up before it is typed
  // (a part of a line is never looked up).
  const std::string& text() const { return text_; }
  const std::string& source() const { return source_; }
  // The language changed: the line in the new one, as far along.
  void retranslate();
  // Holds the typing while something lies over the story (the history);
  // resume() goes on from the same character.
  void pause();
  void resume();

 private:
  void tick();
  bool pictureDone() const;
  void finish();
  Ctx& ctx_;
  std::string source_;
  std::string text_;
  bool paused_ = false;
  std::vector<std::string> chars_;  // UTF-8 characters of the text
  size_t i = 0;                     // characters shown so far
  std::shared_ptr<Timer> timer_;
};

}  // namespace qm
