// A clip: numbered frames from 1, labels, a playhead, named children.
// The symbol's timeline decides which children each frame holds; a child
// present in consecutive frames under the same name and symbol stays the
// same object. Children added at run time stay until removed.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/Symbol.h"

namespace qm {

class Clip : public DisplayObject {
 public:
  Clip(Stage* stage, const SymbolDef* def);
  ~Clip() override;
  const SymbolDef* def() const { return def_; }
  const std::string& symbolName() const;

  int currentFrame() const { return frame_; }
  int totalFrames() const { return def_ ? def_->frames : 1; }
  // The label of the current frame or of the nearest labelled frame before it; "" if none.
  std::string currentLabel() const;
  int frameOfLabel(const std::string& label) const;  // 0 if absent
  bool isPlaying() const { return playing_; }

  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void nextFrame();
  void prevFrame();
  // Called by the stage once per frame for a playing clip.
  void advance();

  // Children, bottom first.
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
  int numChildren() const { return int(children_.size()); }
  DisplayObject* child(const std::string& name) const;
  Clip* clip(const std::string& name) const;
  TextField* text(const std::string& name) const;
  std::shared_ptr<DisplayObject> childPtr(const std::string& name) const;
  // Slash-separated path of instance names below this clip; nullptr if absent.
  DisplayObject* find(const std::string& path) const;
  bool contains(const DisplayObject* o) const;  // o is this or a descendant

  void addChild(std::shared_ptr<DisplayObject> c);
  void addChildAt(std::shared_ptr<DisplayObject> c, int index);
  void removeChild(DisplayObject* c);
  int childIndex(const DisplayObject* c) const;
  void setChildIndex(DisplayObject* c, int index);

  Rect contentBounds() const override;
  bool hitLocal(double lx, double ly, bool visibleOnly) const override;

  // Builds the children of frame 1; the stage calls it right after creation.
  void init();

 private:
  void enter(int frame);
  void buildFrame();
  std::shared_ptr<DisplayObject> makeEntry(int index) const;
  void applyPlacement(DisplayObject& o, const TimelineEntry& e) const;

  const SymbolDef* def_;
  int frame_ = 1;
  bool playing_ = true;
  bool built_ = false;
  std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace qm
