// The exit dialog: face 1 leaves the current play, face 2 quits the game.
#pragma once
#include "shell/Overlay.h"

namespace qm {

class ExitGame : public Overlay {
 public:
  ExitGame(Ctx& ctx, int face = 1);
  int face() const { return face_; }
  // Back: resume the play (face 1) or give the menu its state again (face 2).
  void f_back();

 private:
  void onRelease(Event& e) override;
  int face_;
  bool blocked_ = false;  // opened outside a play on face 2
  double savedZt_ = 0;
};

}  // namespace qm
