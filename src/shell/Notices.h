// Two small notices over the top clip: automatic walking is not available
// yet (closes on the next press anywhere), and how the post-story chapter
// is unlocked (closes with its back button).
#pragma once
#include <memory>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;

class TipsUnAutoMove {
 public:
  explicit TipsUnAutoMove(Ctx& ctx);
  ~TipsUnAutoMove();
  bool shown() const { return clip_ && clip_->parent(); }

 private:
  void close();
  Ctx& ctx_;
  std::shared_ptr<Clip> clip_;
  std::weak_ptr<DisplayObject> top_;
  ListenerId pressId_ = 0;
};

class TipsForHouRiTan {
 public:
  explicit TipsForHouRiTan(Ctx& ctx);
  ~TipsForHouRiTan();
  bool shown() const { return clip_ && clip_->parent(); }

 private:
  void close();
  Ctx& ctx_;
  std::shared_ptr<Clip> clip_;
  std::weak_ptr<DisplayObject> top_;
  ListenerId releaseId_ = 0;
};

}  // namespace qm
