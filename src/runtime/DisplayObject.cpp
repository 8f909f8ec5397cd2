/*
 * Supplies the coordinates, events and tree queries that clips, texts and graphics share. Bounds
 * and point tests rest on globalMatrix(), which follows parent_ upwards, and on each kind's own
 * contentBounds() and hitLocal(). Listeners live in the object, but EnterFrame ones are also
 * registered with the stage.
 */
#include "runtime/DisplayObject.h"

#include "runtime/Clip.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace qm {

Clip* DisplayObject::asClip() { return kind_ == Kind::Clip ? static_cast<Clip*>(this) : nullptr; }
TextField* DisplayObject::asText() { return kind_ == Kind::Text ? static_cast<TextField*>(this) : nullptr; }
const Clip* DisplayObject::asClip() const { return kind_ == Kind::Clip ? static_cast<const Clip*>(this) : nullptr; }
const TextField* DisplayObject::asText() const {
  return kind_ == Kind::Text ? static_cast<const TextField*>(this) : nullptr;
}

// Climbs to the topmost ancestor and compares it with the root, so a detached subtree is off stage
// even though its stage_ is set.
bool DisplayObject::onStage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return stage_ && stage_->root() && o == stage_->root().get();
}

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

Matrix DisplayObject::globalMatrix() const {
  Matrix m = localMatrix();
  // Each parent multiplies from the left, so a point passes through the innermost transform first.
  for (const Clip* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
  Matrix m = globalMatrix();
  if (space) m = space->globalMatrix().inverted() * m;
  Rect b = contentBounds();
  if (b.empty()) {
    // An object without content still has a position: its origin, as a zero-sized rectangle.
    Point p = m.apply(0, 0);
    return {p.x, p.y, 0, 0};
  }
  return m.applyRect(b);
}

bool DisplayObject::hitTestPoint(double sx, double sy, bool shape) const {
  if (!shape) return getBounds(nullptr).contains(sx, sy);
  Point l = globalToLocal({sx, sy});
  return hitLocal(l.x, l.y, false);
}

bool DisplayObject::hitTestObject(const DisplayObject& o) const { return getBounds().overlaps(o.getBounds()); }

ListenerId DisplayObject::on(EventType t, Listener fn) {
  ListenerId id = listeners_.add(t, std::move(fn));
  if (t == EventType::EnterFrame && stage_) stage_->registerEnterFrame(this, id);
  return id;
}

void DisplayObject::off(ListenerId id) { listeners_.remove(id); }

void DisplayObject::dispatchHere(Event& e) {
  e.currentTarget = this;
  listeners_.dispatch(e);
}

void DisplayObject::dispatchTo(ListenerId id, Event& e) {
  e.currentTarget = this;
  listeners_.dispatchOne(id, e);
}

std::string DisplayObject::path() const {
  // The topmost object adds nothing, so its name never appears and a detached object has an empty
  // path.
  if (!parent_) return "";
  std::string p = parent_->path();
  return p + "/" + name;
}

Rect GraphicObject::contentBounds() const { return graphic ? graphic->bounds : Rect{}; }

bool GraphicObject::hitLocal(double lx, double ly, bool) const { return graphic && graphic->hitPoint(lx, ly); }

}  // namespace qm
