// The waiting screen: a 40-frame cover over the top clip while a play
// starts or ends; its end lets a play begin (or starts the menu music).
#pragma once
#include <memory>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;

class Waiting {
 public:
  // Shows itself at once; `onRoomMusic` starts the room's music when a play begins.
  Waiting(Ctx& ctx, std::function<void()> onRoomMusic);
  ~Waiting();
  bool done() const { return done_; }
  Clip* clip() const { return clip_.get(); }

 private:
  void frame();
  Ctx& ctx_;
  std::function<void()> roomMusic_;
  std::shared_ptr<Clip> clip_;
  Clip* backing_ = nullptr;           // the opaque backing at a play's end, a child of clip_
  static constexpr int kFadeOut = 34;  // the cover fades out from this frame (tools/make_screens.py WAIT_FADE)
  ListenerId frameId_ = 0;
  bool done_ = false;
};

}  // namespace qm
