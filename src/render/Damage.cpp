/*
 * Compares two successive walks of the display tree and answers with the stage rectangles to
 * repaint. walk lists the leaves in drawing order in cur_, each with a hash of its content and
 * placement and a clipped pixel box; update sets them against prev_, gathers the old and new boxes
 * of what differs, and mergeRects reduces them to a few. Each answer is relative to the previous
 * update, so a caller that skips drawing one has to call invalidate. walk must follow the
 * renderer's rules for visibility, clipping and alpha, or a change on screen goes unnoticed.
 */
#include "render/Damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/TextLayout.h"

namespace qm {

namespace {

// FNV-1a over the raw bytes of each value. A type with padding would hash unstably; PixelRect is
// four ints and has none.
struct Hash {
  uint64_t h = 0xcbf29ce484222325ull;
  void bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 0x100000001b3ull;
  }
  template <class T>
  void add(const T& v) {
    bytes(&v, sizeof v);
  }
  void str(const std::string& s) {
    // The length goes in first so that neighbouring strings cannot run together: "ab", "c" differs
    // from "a", "bc".
    add(s.size());
    bytes(s.data(), s.size());
  }
};

void addPlacement(Hash& h, const Matrix& m, const ColorTransform& ct, double alpha) {
  for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, ct.rMul, ct.gMul, ct.bMul, ct.aMul, ct.rOff, ct.gOff, ct.bOff,
                   ct.aOff, alpha})
    h.add(v);
}

// Rectangles that lie apart give crossed edges, which empty() recognises; leaf, walk and update
// drop such results.
PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
  // An empty side is ignored, as its edges, often 0, would stretch the union towards the corner.
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// A box of local units under m, in whole stage pixels, grown by pad.
PixelRect pixelBox(const Matrix& m, double x0, double y0, double x1, double y1, int pad) {
  // Four corners are mapped because a rotation can put the extremes on different ones.
  Point p[4] = {m.apply(x0, y0), m.apply(x1, y0), m.apply(x1, y1), m.apply(x0, y1)};
  double lx = p[0].x, hx = p[0].x, ly = p[0].y, hy = p[0].y;
  for (auto& q : p) lx = std::min(lx, q.x), hx = std::max(hx, q.x), ly = std::min(ly, q.y), hy = std::max(hy, q.y);
  // Low edges round down and high edges up, so a partly covered pixel counts: 10.2 to 19.1 becomes
  // 10 to 20.
  auto lo = [](double v) { return int(std::max(-1e6, std::floor(v))); };
  auto hi = [](double v) { return int(std::min(1e6, std::ceil(v))); };
  return {lo(lx) - pad, lo(ly) - pad, hi(hx) + pad, hi(hy) + pad};
}

}  // namespace

void DamageTracker::leaf(const void* id, uint64_t sig, PixelRect box) {
  // An object wholly clipped away leaves no leaf, so coming into view later counts as arriving.
  if (box.empty()) return;
  cur_.push_back(Leaf{id, sig, box});
}

// Unites the field's rectangle with its laid-out lines, because text can run past the field: a
// field 100 wide with a line of 130 starting at 2 spans 0 to 132 before the margin.
PixelRect DamageTracker::textBox(const Stage& stage, const TextField& t, const Matrix& m, const PixelRect& clip) const {
  double x0 = 0, y0 = 0, x1 = t.width, y1 = t.height;
  if (TextMeasurer* meas = stage.measurer()) {
    const double lh = meas->lineHeight(t.size());
    for (const LaidLine& line : layoutText(t, meas)) {
      if (line.runs.empty()) continue;
      double left = line.runs.front().x;
      for (auto& r : line.runs) left = std::min(left, r.x);
      x0 = std::min(x0, left), x1 = std::max(x1, left + line.width);
      y0 = std::min(y0, line.y), y1 = std::max(y1, line.y + lh);
    }
  } else {
    // Without a measurer nothing is drawn as glyphs; the box is the field.
  }
  // Glyphs overhang their advance a little (italics, antialiasing).
  return intersect(pixelBox(m, x0, y0, x1, y1, 3), clip);
}

void DamageTracker::walk(const Stage& stage, const DisplayObject& o, const Matrix& pm, const ColorTransform& pct,
                         double palpha, PixelRect clip) {
  if (!o.visible || o.alpha <= 0) return;
  if (o.drawClip.w > 0 && o.drawClip.h > 0) {
    // The clip box is in the parent's coordinates, hence pm and not the object's own matrix. clip
    // is a by-value parameter, so narrowing it affects this object and its children but not its
    // siblings.
    Point a = pm.apply(o.drawClip.x, o.drawClip.y), b = pm.apply(o.drawClip.x + o.drawClip.w, o.drawClip.y + o.drawClip.h);
    clip = intersect(clip, PixelRect{int(std::floor(std::min(a.x, b.x))), int(std::floor(std::min(a.y, b.y))),
                                     int(std::ceil(std::max(a.x, b.x))), int(std::ceil(std::max(a.y, b.y)))});
    if (clip.empty()) return;
  }
  const Matrix m = pm * o.localMatrix();
  const ColorTransform ct = o.colorTransform.identity() ? pct : pct * o.colorTransform;
  const double alpha = palpha * std::min(1.0, o.alpha);
  switch (o.kind()) {
    case DisplayObject::Kind::Graphic: {
      const auto& g = *static_cast<const GraphicObject&>(o).graphic;
      Hash h;
      // Graphics and bitmaps are told apart by address, so a change is noticed when a new object
      // takes the place of the old one.
      h.add(static_cast<const void*>(&g));
      for (auto& im : g.images) h.add(static_cast<const void*>(im.bitmap.get()));
      addPlacement(h, m, ct, alpha);
      h.add(clip);
      leaf(&o, h.h, intersect(pixelBox(m, g.bounds.x, g.bounds.y, g.bounds.x + g.bounds.w, g.bounds.y + g.bounds.h, 0), clip));
      break;
    }
    case DisplayObject::Kind::Text: {
      const auto& t = static_cast<const TextField&>(o);
      Hash h;
      h.str(t.htmlText());
      h.str(t.composition);
      h.add(double(t.translated() ? stage.catalogueSerial() : 0));  // a language change redraws it
      for (double v : {t.size(), t.width, t.height, t.leading, t.backgroundAlpha}) h.add(v);
      for (unsigned v : {t.textColor(), t.backgroundColor, unsigned(t.align)}) h.add(v);
      for (bool v : {t.isHtml(), t.multiline, t.bold, t.background, t.input}) h.add(v);
      const bool caret = t.input && stage.focus() == &t;
      h.add(caret);
      // The blink phase enters the hash of the focused input field alone, so a blink repaints no
      // other text.
      if (caret) h.add(caretOn(stage));
      addPlacement(h, m, ct, alpha);
      h.add(clip);
      PixelRect box;
      auto it = textBoxes_.find(&o);
      if (it != textBoxes_.end() && it->second.first == h.h)
        box = it->second.second;
      else
        box = textBox(stage, t, m, clip);
      // Fields met in this walk are carried over; those that left the stage drop out at the swap
      // in update.
      nextTextBoxes_[&o] = {h.h, box};
      leaf(&o, h.h, box);
      break;
    }
    case DisplayObject::Kind::Clip:
      for (auto& c : static_cast<const Clip&>(o).children()) walk(stage, *c, m, ct, alpha, clip);
      break;
  }
}

std::vector<PixelRect> DamageTracker::update(const Stage& stage) {
  cur_.clear();
  nextTextBoxes_.clear();
  if (auto root = stage.root()) walk(stage, *root, Matrix{}, ColorTransform{}, 1.0, kStage);
  std::swap(textBoxes_, nextTextBoxes_);
  std::vector<PixelRect> damage;
  bool whole = whole_;
  if (!whole) {
    bool sameOrder = cur_.size() == prev_.size();
    for (size_t i = 0; sameOrder && i < cur_.size(); ++i) sameOrder = cur_[i].id == prev_[i].id;
    // The same leaves in the same order are compared pair by pair, without a map.
    if (sameOrder) {
      for (size_t i = 0; i < cur_.size(); ++i)
        if (cur_[i].sig != prev_[i].sig || !(cur_[i].box == prev_[i].box)) {
          damage.push_back(prev_[i].box);
          damage.push_back(cur_[i].box);
        }
    } else {
      // Otherwise leaves are matched by id: one without a match has arrived, and one not marked
      // kept has gone. last is the old position of the latest match and has to rise: old A B C
      // against new C A gives 2, then 0, and the whole stage is redrawn.
      std::unordered_map<const void*, size_t> before;
      before.reserve(prev_.size());
      for (size_t i = 0; i < prev_.size(); ++i) before.emplace(prev_[i].id, i);
      std::vector<bool> kept(prev_.size(), false);
      size_t last = 0;
      bool first = true;
      for (const Leaf& l : cur_) {
        auto it = before.find(l.id);
        if (it == before.end()) {
          damage.push_back(l.box);
          continue;
        }
        const Leaf& p = prev_[it->second];
        // Two leaves that changed places in the drawing order: what lies on
        // top changed, so all of the picture is suspect.
        if (!first && it->second < last) {
          whole = true;
          break;
        }
        first = false, last = it->second;
        kept[it->second] = true;
        if (p.sig != l.sig || !(p.box == l.box)) damage.push_back(p.box), damage.push_back(l.box);
      }
      for (size_t i = 0; !whole && i < prev_.size(); ++i)
        if (!kept[i]) damage.push_back(prev_[i].box);
    }
  }
  // Done before the early return too, so that the next update compares with this frame.
  std::swap(prev_, cur_);
  whole_ = false;
  if (whole) return {kStage};
  for (auto& r : damage) r = intersect(r, kStage);
  std::erase_if(damage, [](const PixelRect& r) { return r.empty(); });
  return mergeRects(std::move(damage), kMaxRects);
}

std::vector<PixelRect> mergeRects(std::vector<PixelRect> rects, size_t max) {
  if (rects.empty()) return rects;
  // The merging below starts over after each union and grows slow with many rectangles, so more
  // than 64 become one bounding box.
  if (rects.size() > 64) {
    PixelRect all;
    for (auto& r : rects) all = unite(all, r);
    return {all};
  }
  // Overlapping or touching rectangles become one.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects.size() && !merged; ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const PixelRect& a = rects[i];
        const PixelRect& b = rects[j];
        // Touching edges count: 0 to 10 and 10 to 20 merge if their rows meet as well.
        if (a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1) {
          rects[i] = unite(a, b);
          rects.erase(rects.begin() + long(j));
          // The grown rectangle may now touch one already passed, so the search starts again.
          merged = true;
          break;
        }
      }
  }
  // Then the pair whose union adds the least area, until few enough remain.
  while (rects.size() > max) {
    size_t bi = 0, bj = 1;
    long long best = -1;
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        // The cost is the area gained by uniting: two 10 by 10 squares in a row with a gap of 10
        // cost 300 - 200 = 100.
        long long cost = unite(rects[i], rects[j]).area() - rects[i].area() - rects[j].area();
        if (best < 0 || cost < best) best = cost, bi = i, bj = j;
      }
    rects[bi] = unite(rects[bi], rects[bj]);
    rects.erase(rects.begin() + long(bj));
  }
  long long area = 0;
  for (auto& r : rects) area += r.area();
  // When the summed areas pass 70 percent, one whole-stage rectangle is returned, which
  // drawRegions hands on to draw.
  if (area * 10 > DamageTracker::kStage.area() * 7) return {DamageTracker::kStage};
  return rects;
}

}  // namespace qm
