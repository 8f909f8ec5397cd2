// The fast-forward button: it blinks while the running module has been
// completed before on this route (or the debug switch is on), and a click
// on it turns fast-forward on. Holding the skip key (Ctrl, a pad's trigger)
// runs as fast-forward does while the button may blink, and stops when it
// is let go. Lives on the top clip for one play.
#pragma once
#include <memory>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;

class KuaiJin {
 public:
  static constexpr double kX = 550, kY = 340;
  static constexpr int kLoop = 21;
  static constexpr const char* kSkipKey = "skip";  // the blinking frames; the idle frame is labelled "end"
  explicit KuaiJin(Ctx& ctx);
  ~KuaiJin();
  void frame();
  void mouseUp();
  Clip* clip() const { return clip_.get(); }
  // How often the running scene's current module was completed on this route.
  static int completions(Ctx& ctx);

 private:
  void remove();
  Ctx& ctx_;
  std::shared_ptr<Clip> clip_;
  uint64_t frameId_ = 0, releaseId_ = 0, keyId_ = 0, keyUpId_ = 0;
  bool held_ = false;    // the skip key is down
  bool holding_ = false;  // fast-forward is on because of it
};

}  // namespace qm
