// The credits roll after an ending of class 1, 2 or 5: a congratulation,
// then the credit blocks scroll up one after another to the ending theme.
// The skip button appears once the music starts; skipping goes on to the
// score screen.
#pragma once
#include <string>
#include <vector>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;

class Staff {
 public:
  static constexpr int kPause = 50;       // frames before the music and the skip button
  static constexpr double kStartY = 450;  // where each block enters
  static constexpr double kStopY = 200;   // where the last block rests

  // Starts the roll on the credits screen (ctx.main.MC).
  explicit Staff(Ctx& ctx);
  ~Staff();
  // The block texts for the current ending, player and route.
  static std::vector<std::string> blocks(Ctx& ctx);
  // Where a block has scrolled out: (line breaks + 1) x -25.
  static double yEnd(const std::string& block);

  // False once the player has skipped to the score screen.
  bool running() const { return !done_; }
  int num() const { return num_; }
  int tm() const { return tm_; }

 private:
  void opening();
  void scroll();
  void skipWatch();
  void off(ListenerId& id);

  Ctx& ctx_;
  std::weak_ptr<Clip> screen_;
  std::vector<std::string> arr_;
  std::vector<double> yEnd_;
  int num_ = 0;
  int tm_ = 0;
  bool done_ = false;
  ListenerId openingId_ = 0, scrollId_ = 0, skipId_ = 0;
};

}  // namespace qm
