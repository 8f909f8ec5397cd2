// Auto-advance (an option of the reading page): a story line that stands,
// not a choice, goes on by itself once it has stood for the chosen delay.
// Nothing goes on while the history lies over the story; the delay starts
// again when it closes.
#pragma once

namespace qm {

struct Ctx;

class AutoAdvance {
 public:
  explicit AutoAdvance(Ctx& ctx) : ctx_(ctx) {}
  // Called once a frame with whether the line on show is a choice; true
  // when the story should go on now.
  bool due(bool choice);

 private:
  Ctx& ctx_;
  double stoodSinceMs_ = -1;
};

}  // namespace qm
