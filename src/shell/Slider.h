// A slider on a "Slider" clip: a groove the pointer presses and drags along,
// a step button at each end ("dn", "up": what the keyboard cursor clicks),
// the fill and knob drawn at the value, and the value in words in a field
// beside it.
// Values run 0..1; a slider of n steps snaps to k / (n - 1).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Clip.h"

namespace qm {

class Stage;

class Slider {
 public:
  static constexpr double kLength = 170;  // the groove, from the clip's origin
  using Changed = std::function<void(double)>;
  using Words = std::function<std::string(double)>;
  Slider(Stage& stage, Clip* clip, TextField* field, int steps, Words words, Changed changed);
  ~Slider();
  double value() const { return value_; }
  // Shows `v` (snapped) without telling the owner.
  void show(double v);

 private:
  void set(double v);  // shows it and tells the owner when it changed
  void fromPointer();
  double step() const { return steps_ >= 2 ? 1.0 / (steps_ - 1) : 0.05; }
  Stage& stage_;
  std::weak_ptr<Clip> clip_;
  std::weak_ptr<DisplayObject> field_;
  int steps_;
  Words words_;
  Changed changed_;
  double value_ = 0;
  bool dragging_ = false;
  std::vector<std::pair<std::weak_ptr<DisplayObject>, ListenerId>> ids_;
};

}  // namespace qm
