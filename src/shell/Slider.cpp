/*
 * Maps pointer positions and step buttons to a snapped value in 0..1. A press on the groove starts
 * a drag that the root's move and release events carry on, so it continues when the pointer leaves
 * the clip. Clip and field are held weakly, and the destructor removes the listeners, which
 * capture `this`.
 */
#include "shell/Slider.h"

#include <algorithm>
#include <cmath>

#include "runtime/Stage.h"

namespace qm {

Slider::Slider(Stage& stage, Clip* clip, TextField* field, int steps, Words words, Changed changed)
    : stage_(stage), steps_(steps), words_(std::move(words)), changed_(std::move(changed)) {
  if (field) field_ = field->weak_from_this();
  if (!clip) return;
  clip_ = std::static_pointer_cast<Clip>(clip->shared_from_this());
  auto listen = [&](DisplayObject* o, EventType t, Listener fn) {
    if (o) ids_.emplace_back(o->weak_from_this(), o->on(t, std::move(fn)));
  };
  auto onStep = [this](const char* name) {
    Clip* c = clip_.lock().get();
    DisplayObject* b = c ? c->child(name) : nullptr;
    return b && b->hitTestPoint(stage_.mouseX(), stage_.mouseY(), true);
  };
  listen(clip, EventType::Press, [this, onStep](Event&) {
    if (onStep("dn") || onStep("up")) return;
    dragging_ = true;
    fromPointer();
  });
  listen(clip, EventType::Release, [this, onStep](Event&) {
    // A drag may end over a step button; the root listener finishes it, so it must not count as a
    // step as well.
    if (dragging_) return;
    if (onStep("dn")) set(value_ - step());
    else if (onStep("up")) set(value_ + step());
  });
  Clip* root = stage.root().get();
  listen(root, EventType::Move, [this](Event&) {
    if (dragging_) fromPointer();
  });
  listen(root, EventType::Release, [this](Event&) {
    if (dragging_) fromPointer();
    dragging_ = false;
  });
}

Slider::~Slider() {
  for (auto& [o, id] : ids_)
    if (auto p = o.lock()) p->off(id);
}

void Slider::fromPointer() {
  auto c = clip_.lock();
  if (!c) return;
  // Local coordinates make this independent of where the clip sits: x = 85 gives 0.5. Positions
  // past the ends are clamped in show().
  const Point p = c->globalToLocal({stage_.mouseX(), stage_.mouseY()});
  set(p.x / kLength);
}

void Slider::show(double v) {
  v = std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1.0);
  // With 5 steps, 0.4 * 4 = 1.6 rounds to 2 and gives 0.5.
  if (steps_ >= 2) v = std::round(v * (steps_ - 1)) / (steps_ - 1);
  value_ = v;
  auto c = clip_.lock();
  if (!c) return;
  if (Clip* fill = c->clip("fill")) fill->scaleX = v;
  if (Clip* knob = c->clip("knob")) knob->x = v * kLength;
  if (auto f = field_.lock(); f && f->asText() && words_) f->asText()->setText(words_(v));
}

void Slider::set(double v) {
  const double was = value_;
  show(v);
  // Compares snapped values, so dragging within one step, or stepping past an end, reports
  // nothing.
  if (value_ != was && changed_) changed_(value_);
}

}  // namespace qm
