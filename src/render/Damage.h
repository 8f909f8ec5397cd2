// What changed on the stage since the last frame, found by walking the
// display tree the way the renderer draws it: every visible graphic and text
// field is a leaf with a signature (what it draws and where) and a box in
// stage pixels. A leaf whose signature changed, or that came or went,
// damages its old and its new box; a frame where no leaf changed damages
// nothing, so it need not be composed or sent at all.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "runtime/Stage.h"

namespace qm {

struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 exclusive
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  long long area() const { return empty() ? 0 : (long long)(x1 - x0) * (y1 - y0); }
  bool operator==(const PixelRect&) const = default;
};

class DamageTracker {
 public:
  static constexpr PixelRect kStage{0, 0, int(Stage::kWidth), int(Stage::kHeight)};
  // At most this many rectangles come back; more are merged.
  static constexpr size_t kMaxRects = 6;

  // The rectangles whose picture may differ from the last update's (the
  // first update, and the one after invalidate(), answer the whole stage).
  std::vector<PixelRect> update(const Stage& stage);
  void invalidate() { whole_ = true; }

  // The caret of a focused input field blinks at 2 Hz of stage time; the
  // renderer draws it from the same rule.
  static bool caretOn(const Stage& stage) { return (stage.frameCount() / 15) % 2 == 0; }

 private:
  struct Leaf {
    const void* id;
    uint64_t sig;
    PixelRect box;
  };
  void walk(const Stage& stage, const DisplayObject& o, const Matrix& pm, const ColorTransform& pct, double palpha,
            PixelRect clip);
  void leaf(const void* id, uint64_t sig, PixelRect box);
  PixelRect textBox(const Stage& stage, const TextField& t, const Matrix& m, const PixelRect& clip) const;

  std::vector<Leaf> prev_, cur_;
  // Boxes of text fields by signature, from the last update: laying text
  // out is the one costly part of a walk, needed only when a field changed.
  std::unordered_map<const void*, std::pair<uint64_t, PixelRect>> textBoxes_, nextTextBoxes_;
  bool whole_ = true;
};

// Merges rectangles that overlap, then the pairs that cost least, until at
// most `max` remain; all of them when they cover most of the stage.
std::vector<PixelRect> mergeRects(std::vector<PixelRect> rects, size_t max);

}  // namespace qm
