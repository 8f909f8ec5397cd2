// Two small notices over the top clip: automatic walking is not available
// yet (closes on the next press anywhere), and how the post-story chapter
// is unlocked (closes with its back button).
#pragma once
#include <memory>
#include <string>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;

// A notice clip added to the top clip, with one listener there until it closes.
class TopNotice {
 public:
  virtual ~TopNotice() { close(); }
  bool shown() const { return clip_ && clip_->parent(); }

 protected:
  TopNotice(Ctx& ctx, const std::string& symbol);
  // Listens for `type` on the top clip; false when the notice could not be shown.
  bool listen(EventType type, Listener fn);
  void close();
  Ctx& ctx_;
  std::shared_ptr<Clip> clip_;

 private:
  std::weak_ptr<DisplayObject> top_;
  ListenerId id_ = 0;
};

class TipsUnAutoMove : public TopNotice {
 public:
  explicit TipsUnAutoMove(Ctx& ctx);
};

class TipsForHouRiTan : public TopNotice {
 public:
  explicit TipsForHouRiTan(Ctx& ctx);
};

}  // namespace qm
