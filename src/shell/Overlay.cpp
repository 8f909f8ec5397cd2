/*
 * Keeps a clip and its release listener together: open adds the clip and registers onRelease,
 * close undoes both, and the destructor closes whatever is still open.
 */
#include "shell/Overlay.h"

#include "shell/Ctx.h"

namespace qm {

Overlay::Overlay(Ctx& ctx, const std::string& symbol) : ctx_(ctx), clip_(ctx.stage.instantiate(symbol)) {
  // If the symbol gives no clip, an empty one stands in, so derived classes can look up children
  // through clip_ without a null check.
  if (!clip_) clip_ = ctx.stage.createEmptyClip();
  clip_->name = symbol;  // so scripts and tests can find it by path
}

Overlay::~Overlay() { close(); }

void Overlay::open(Clip* parent, DisplayObject* listenOn) {
  if (parent) parent->addChild(clip_);
  if (listenOn) {
    listenOn_ = listenOn->weak_from_this();
    releaseId_ = listenOn->on(EventType::Release, [this](Event& e) { onRelease(e); });
  }
}

void Overlay::close() {
  if (auto l = listenOn_.lock()) l->off(releaseId_);
  listenOn_.reset();
  releaseId_ = 0;
  if (clip_) clip_->removeFromParent();
}

bool Overlay::hit(const std::string& name, bool shape) const {
  DisplayObject* o = clip_ ? clip_->child(name) : nullptr;
  return o && o->hitTestPoint(ctx_.stage.mouseX(), ctx_.stage.mouseY(), shape);
}

}  // namespace qm
