/*
 * The clip's current frame is the only ticked state: a release reads it and flips it between 1 and
 * 2.
 */
#include "shell/CheckBox.h"

namespace qm {

CheckBox::CheckBox(Clip* clip) {
  if (!clip) return;
  clip_ = std::static_pointer_cast<Clip>(clip->shared_from_this());
  clip->gotoAndStop(1);
  id_ = clip->on(EventType::Release, [this](Event&) { setSelected(!selected()); });
}

CheckBox::~CheckBox() {
  // The listener captures this, so it must not outlive the box.
  if (auto c = clip_.lock()) c->off(id_);
}

bool CheckBox::selected() const {
  auto c = clip_.lock();
  return c && c->currentFrame() == 2;
}

void CheckBox::setSelected(bool on) {
  if (auto c = clip_.lock()) c->gotoAndStop(on ? 2 : 1);
}

}  // namespace qm
