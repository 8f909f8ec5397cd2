// A beginner's tip: one instruction at a time over the play screen, walking
// a small chain of tips until the player has done what it teaches. Shown
// only while the profile's showTipsBox is on; it keeps running unseen
// otherwise. Created by a script's "tips" line; lives until its lesson is
// done, the play ends or a play is loaded.
#pragma once
#include <memory>
#include <string>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;

class TipsBox {
 public:
  static constexpr int kTips = 16;
  TipsBox(Ctx& ctx, int n);
  ~TipsBox();
  // The instruction of tip n for the build (touch or desktop); "" outside 1..16.
  static std::string tt(int n, bool touch);

  void f();        // per frame
  void mouseUp();  // per release on the top clip
  int zt;          // current tip, 0 once finished
  bool onStage = false;
  Clip* clip() const { return clip_.get(); }
  TextField* text() const;  // the instruction, on the tip's card

 private:
  void show();
  void finish();
  void locate(int item);  // over the bar cell of the item, turning to its page
  void toOrigin();
  bool mapOpen() const;
  bool viewOpen() const;
  Ctx& ctx_;
  std::shared_ptr<Clip> clip_;
  uint64_t frameId_ = 0, releaseId_ = 0;
};

}  // namespace qm
