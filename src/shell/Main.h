// The play controller. A play's set-up, input dispatch and end live here;
// for now it shows the play screen and hands back to the menu.
#pragma once
#include <memory>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;

class Main {
 public:
  explicit Main(Ctx& ctx);
  ~Main();
  // The per-frame step of the play; false once the play has ended.
  bool frame();

 private:
  void onRelease(Event& e);
  void endPlay();
  Ctx& ctx_;
  std::weak_ptr<Clip> screen_;
  ListenerId releaseId_ = 0;
};

}  // namespace qm
