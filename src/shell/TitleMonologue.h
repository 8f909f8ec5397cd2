// The title monologue before the front menu: two pages typed letter by
// letter over a fading cover. Attached to the TitleMonologue clip's frame 1.
#pragma once
#include <memory>
#include <string>

#include "runtime/Clip.h"
#include "runtime/Timer.h"

namespace qm {

struct Ctx;

class TitleMonologue {
 public:
  static const char* pageText(int page);  // 1 or 2
  // Frame 1 of the clip: set up, and run when the monologue has been shown before.
  static void attach(Ctx& ctx, Clip& clip);

 private:
  TitleMonologue(Ctx& ctx, Clip& clip);
  void tick();
  void frame();
  void release();
  void end();

  Ctx& ctx_;
  std::weak_ptr<Clip> clip_;
  std::shared_ptr<Timer> timer_;
  std::string text_;
  size_t shown_ = 0;
  bool pageDone_ = false;
  bool ended_ = false;
  std::weak_ptr<DisplayObject> root_;
  ListenerId releaseId_ = 0, frameId_ = 0;

 public:
  ~TitleMonologue();
};

}  // namespace qm
