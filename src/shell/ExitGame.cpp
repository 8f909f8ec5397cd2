/*
 * Opens a dialog on the root clip and carries out the button released: face 1 ends the play by
 * clearing main.begin or resumes it, face 2 calls the platform's quit or goes back.
 */
#include "shell/ExitGame.h"

#include "shell/Ctx.h"

namespace qm {

ExitGame::ExitGame(Ctx& ctx, int face) : Overlay(ctx, "ExitGame"), face_(face == 2 ? 2 : 1) {
  Clip* root = ctx.main.ROOT;
  open(root, root);
  clip_->gotoAndStop(face_);
  if (face_ == 2) {
    // Quitting from a play loses what was not saved: say so, as leaving the play does.
    if (DisplayObject* plain = clip_->child("t_ask")) plain->visible = !ctx.main.begin;
    if (DisplayObject* warn = clip_->child("t_askPlay")) warn->visible = ctx.main.begin;
  }
  // Outside a play game.zt is parked at -2, and both ways out must restore the saved value; during
  // a play it is left alone.
  if (!ctx.main.begin && face_ == 2) {
    blocked_ = true;
    savedZt_ = ctx.game.zt;
    ctx.game.zt = -2;
  }
}

void ExitGame::f_back() {
  if (face_ == 1) {
    ctx_.main.zt = 0.9;
    ctx_.time.startTime();
  } else if (blocked_) {
    ctx_.game.zt = savedZt_;
  }
  close();
}

void ExitGame::onRelease(Event&) {
  if (hit("t_back", false)) {
    f_back();
  } else if (hit("t_exit")) {
    if (face_ == 1) {
      ctx_.main.begin = false;
    } else if (ctx_.platform.quit) {
      ctx_.platform.quit();
    }
    if (blocked_) ctx_.game.zt = savedZt_;
    close();
  }
}

}  // namespace qm
