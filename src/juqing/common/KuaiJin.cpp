/*
 * Puts a button on the top clip and drives it from that clip's release and frame events. Each
 * frame the saved completion count decides whether the button may blink or fast-forward is
 * switched off. A click and the held key both work through ctx.plot.autoPlay, which the typing of
 * a line also reads.
 */
#include "juqing/common/KuaiJin.h"

#include "shell/Ctx.h"
#include "shell/HistoryPanel.h"
#include "shell/Main.h"

namespace qm {

KuaiJin::KuaiJin(Ctx& ctx) : ctx_(ctx) {
  clip_ = ctx.stage.instantiate("KuaiJin");
  Clip* top = ctx.game.MC;
  if (!clip_ || !top) return;
  clip_->x = kX;
  clip_->y = kY;
  clip_->gotoAndStop("end");
  top->addChild(clip_);
  releaseId_ = top->on(EventType::Release, [this](Event&) { mouseUp(); });
  frameId_ = top->on(EventType::EnterFrame, [this](Event&) { frame(); });
  if (auto root = ctx.stage.root()) {
    keyId_ = root->on(EventType::Key, [this](Event& e) { held_ = held_ || e.key == kSkipKey; });
    keyUpId_ = root->on(EventType::KeyUp, [this](Event& e) { held_ = held_ && e.key != kSkipKey; });
  }
}

KuaiJin::~KuaiJin() { remove(); }

// Runs from frame() when the play is over and again from the destructor, so the ids are zeroed
// after use.
void KuaiJin::remove() {
  if (Clip* top = ctx_.game.MC) {
    top->off(releaseId_);
    top->off(frameId_);
  }
  if (auto root = ctx_.stage.root()) root->off(keyId_), root->off(keyUpId_);
  releaseId_ = frameId_ = keyId_ = keyUpId_ = 0;
  if (clip_) clip_->removeFromParent();
}

// Reads plot_done as scene, then module, then route. An entry that is absent or of the wrong type
// counts as 0; a negative route turns into a huge size_t and fails the bounds check.
int KuaiJin::completions(Ctx& ctx) {
  const int scene = ctx.plot.now_plot;
  if (scene < 0 || !ctx.play || size_t(scene) >= ctx.play->plots().size()) return 0;
  const int m = ctx.play->plots()[size_t(scene)]->now_module;
  const int r = ctx.line.line_index;
  Value all = ctx.sl.s0().getOr("plot_done", Value::array());
  if (!all.is_array() || size_t(scene) >= all.size() || !all[size_t(scene)].is_array()) return 0;
  const Value& s = all[size_t(scene)];
  if (m < 0 || size_t(m) >= s.size() || !s[size_t(m)].is_array() || size_t(r) >= s[size_t(m)].size()) return 0;
  return countOf(s[size_t(m)][size_t(r)]);
}

void KuaiJin::mouseUp() {
  if (!clip_ || !clip_->parent() || !clip_->hitTestPoint(ctx_.stage.mouseX(), ctx_.stage.mouseY(), true)) return;
  if (clip_->currentLabel() == "end") return;  // idle: nothing to skip
  ctx_.plot.autoPlay = true;
  clip_->gotoAndStop("end");
  if (DisplayObject* e = ctx_.main.MC ? ctx_.main.MC->child("textEnd") : nullptr) e->alpha = 0;
}

void KuaiJin::frame() {
  if (!clip_) return;
  if (!ctx_.main.begin && !ctx_.main.waiting) {
    remove();
    return;
  }
  const int scene = ctx_.plot.now_plot;
  const bool underHistory = ctx_.play && ctx_.play->historyPanel().shown();
  if (scene >= 0 && (completions(ctx_) >= 1 || ctx_.main.kj)) {
    // holding_ is set only when the key itself started fast-forward. If a click had already set
    // autoPlay, this branch is skipped, and letting the key go leaves the click's fast-forward
    // running.
    if (held_ && !underHistory && !ctx_.plot.autoPlay && ctx_.line.now_ending == -1 && scene != 6 && scene != 3) {
      ctx_.plot.autoPlay = holding_ = true;
      if (DisplayObject* e = ctx_.main.MC ? ctx_.main.MC->child("textEnd") : nullptr) e->alpha = 0;
    } else if (!held_ && holding_) {
      ctx_.plot.autoPlay = holding_ = false;
    }
    // From the idle frame the blink starts at frame 1, and on reaching frame 21 it goes back
    // there, before the playhead can run on.
    if (clip_->currentLabel() == "end" && !ctx_.plot.autoPlay && ctx_.line.now_ending == -1 && scene != 6 &&
        scene != 3)
      clip_->gotoAndPlay(1);
    else if (clip_->isPlaying() && clip_->currentFrame() >= kLoop)
      clip_->gotoAndPlay(1);
  } else {
    // Done on every such frame, so fast-forward halts at the first module without a completion,
    // even with the key still down.
    ctx_.plot.autoPlay = holding_ = false;
    clip_->gotoAndStop("end");
  }
}

}  // namespace qm
