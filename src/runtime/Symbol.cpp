/*
 * Tests whether a point touches a graphic and works out where a timeline entry sits at a given
 * frame. hitPoint() rejects by the stored bounds first, so computeBounds() must run after shapes
 * change. at() uses neither; it needs its keys in ascending frame order.
 */
#include "runtime/Symbol.h"

namespace qm {

namespace {
// Each d tells which side of one edge the point is on; mixed signs mean outside. Zero is neither
// sign, so points on an edge hit, and either winding works.
bool inTriangle(double px, double py, const Vertex& a, const Vertex& b, const Vertex& c) {
  double d1 = (px - b.x) * (a.y - b.y) - (a.x - b.x) * (py - b.y);
  double d2 = (px - c.x) * (b.y - c.y) - (b.x - c.x) * (py - c.y);
  double d3 = (px - a.x) * (c.y - a.y) - (c.x - a.x) * (py - a.y);
  bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}
}  // namespace

bool Graphic::hitPoint(double x, double y) const {
  if (!bounds.contains(x, y)) return false;
  for (size_t i = 0; i + 2 < tris.size(); i += 3)
    if (inTriangle(x, y, tris[i], tris[i + 1], tris[i + 2])) return true;
  for (auto& im : images)
    if (im.box.contains(x, y)) return true;
  return false;
}

void Graphic::computeBounds() {
  bool any = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  auto add = [&](double x, double y) {
    // The first point seeds the box; growing it from 0,0 would stretch it to the origin.
    if (!any) { x0 = x1 = x, y0 = y1 = y, any = true; return; }
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  };
  for (auto& v : tris) add(v.x, v.y);
  for (auto& v : noHit) add(v.x, v.y);
  for (auto& im : images) add(im.box.x, im.box.y), add(im.box.x + im.box.w, im.box.y + im.box.h);
  bounds = any ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

Placement TimelineEntry::at(int frame) const {
  if (keys.empty()) return Placement{frame};
  if (frame <= keys.front().frame) return keys.front();
  for (size_t i = 1; i < keys.size(); ++i) {
    const Placement& a = keys[i - 1];
    const Placement& b = keys[i];
    if (frame <= b.frame) {
      double t = b.frame == a.frame ? 1.0 : double(frame - a.frame) / double(b.frame - a.frame);
      auto mix = [t](double p, double q) { return p + (q - p) * t; };
      Placement p;
      p.frame = frame;
      p.x = mix(a.x, b.x), p.y = mix(a.y, b.y);
      p.scaleX = mix(a.scaleX, b.scaleX), p.scaleY = mix(a.scaleY, b.scaleY);
      // Angles mix as plain numbers: halfway from 350 to 10 is 180, not 0.
      p.rotation = mix(a.rotation, b.rotation), p.alpha = mix(a.alpha, b.alpha);
      // Visibility switches only on reaching b: with keys at 10 and 20, frame 15 (t = 0.5) still
      // takes a's.
      p.visible = t < 1.0 ? a.visible : b.visible;
      return p;
    }
  }
  return keys.back();
}

}  // namespace qm
