// Display objects: clips (with timelines and children), text fields and
// plain graphics. Created only through Stage, always held by shared_ptr.
//
// Hit tests: hitTestPoint() looks at the object and all its descendants,
// visible or not (a hidden clip is still hit). Pointer targeting (Stage)
// skips invisible objects.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/Events.h"
#include "runtime/Geometry.h"

namespace qm {

class Stage;
class Clip;
class TextField;
struct Graphic;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  enum class Kind { Clip, Text, Graphic };
  DisplayObject(Stage* stage, Kind kind) : stage_(stage), kind_(kind) {}
  virtual ~DisplayObject() = default;

  Kind kind() const { return kind_; }
  Clip* asClip();
  TextField* asText();
  const Clip* asClip() const;
  const TextField* asText() const;

  std::string name;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  bool mouseEnabled = true;   // may be a pointer target itself
  bool mouseChildren = true;  // its children may be targets (else it takes their hits)
  ColorTransform colorTransform;
  // Drawing of this object and its children stays inside this rectangle of
  // the parent's space (axis-aligned); w <= 0: no clip. Hit tests ignore it.
  Rect drawClip{0, 0, 0, 0};
  int placedBy = -1;          // timeline entry that placed it; -1: added at run time

  Clip* parent() const { return parent_; }
  Stage* stage() const { return stage_; }
  bool onStage() const;  // reachable from the stage root
  void removeFromParent();

  Matrix localMatrix() const { return Matrix::compose(x, y, scaleX, scaleY, rotation); }
  Matrix globalMatrix() const;
  Point localToGlobal(Point p) const { return globalMatrix().apply(p.x, p.y); }
  Point globalToLocal(Point p) const { return globalMatrix().inverted().apply(p.x, p.y); }

  // Bounds of content and descendants in own units (all, visible or not).
  virtual Rect contentBounds() const = 0;
  // Bounds in the units of `space` (nullptr: the stage).
  Rect getBounds(const DisplayObject* space = nullptr) const;
  // Point in stage units; shape=false tests the stage-space bounding box.
  bool hitTestPoint(double stageX, double stageY, bool shape = true) const;
  bool hitTestObject(const DisplayObject& other) const;
  // Shape hit in own units, descendants included; visibleOnly for targeting.
  virtual bool hitLocal(double lx, double ly, bool visibleOnly) const = 0;

  ListenerId on(EventType t, Listener fn);
  void off(ListenerId id);
  bool hasListener(EventType t) const { return listeners_.has(t); }
  bool hasListenerId(ListenerId id) const { return listeners_.contains(id); }
  void dispatchHere(Event& e);
  void dispatchTo(ListenerId id, Event& e);  // one listener of this object
  // Builds the node's slash path from the root ("/mc/mc/ok").
  std::string path() const;

 protected:
  friend class Clip;
  Stage* stage_;
  Kind kind_;
  Clip* parent_ = nullptr;
  ListenerList listeners_;
};

// Plain vector graphics placed by a timeline; takes no events of its own,
// its hits count for the clip that holds it.
class GraphicObject : public DisplayObject {
 public:
  GraphicObject(Stage* s, std::shared_ptr<const Graphic> g) : DisplayObject(s, Kind::Graphic), graphic(std::move(g)) {}
  std::shared_ptr<const Graphic> graphic;
  Rect contentBounds() const override;
  bool hitLocal(double lx, double ly, bool visibleOnly) const override;
};

}  // namespace qm
