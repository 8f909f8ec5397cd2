// Points, rectangles and 2D affine matrices in stage units.
#pragma once
#include <algorithm>
#include <cmath>

namespace qm {

struct Point {
  double x = 0, y = 0;
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  // Both sides must be non-positive, so a horizontal or vertical line of zero thickness still
  // counts as content.
  bool empty() const { return w <= 0 && h <= 0; }
  bool contains(double px, double py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
  // Rectangles that merely touch along an edge overlap, in keeping with contains(), which includes
  // all four edges.
  bool overlaps(const Rect& o) const {
    return !(o.x > x + w || o.x + o.w < x || o.y > y + h || o.y + o.h < y);
  }
  // An empty side is ignored; otherwise a default Rect used as the starting value would drag the
  // union to the origin.
  Rect united(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    double x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    double x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

// | a c tx |
// | b d ty |
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales first, then rotates, then moves. With x 10, y 0, both scales 2 and 90 degrees, point
  // (1, 0) lands on (10, 2).
  static Matrix compose(double x, double y, double sx, double sy, double rotDeg) {
    double r = rotDeg * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
  }
  // this * o: apply o first, then this.
  Matrix operator*(const Matrix& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Point apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
  Matrix inverted() const {
    double det = a * d - b * c;
    // A matrix with almost no area, such as one with a zero scale, has no inverse; the all-zero
    // result sends every point to (0, 0) instead of dividing by zero.
    if (std::fabs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Returns the upright box around the four moved corners, so a rotated square grows: side 10 at
  // 45 degrees gives about 14.14.
  Rect applyRect(const Rect& r) const {
    Point p[4] = {apply(r.x, r.y), apply(r.x + r.w, r.y), apply(r.x, r.y + r.h),
                  apply(r.x + r.w, r.y + r.h)};
    double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
      x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

struct Color {
  unsigned char r = 0, g = 0, b = 0, a = 255;
  // Alpha is clamped to 0..1 and rounded to the nearest step: 0.5 gives 128.
  static Color fromHex(unsigned rgb, double alpha = 1.0) {
    return {static_cast<unsigned char>((rgb >> 16) & 255), static_cast<unsigned char>((rgb >> 8) & 255),
            static_cast<unsigned char>(rgb & 255),
            static_cast<unsigned char>(std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5)};
  }
  unsigned rgb() const { return (unsigned(r) << 16) | (unsigned(g) << 8) | unsigned(b); }
};

// Per-channel multiply, then add (offsets in 0..255).
struct ColorTransform {
  double rMul = 1, gMul = 1, bMul = 1, aMul = 1;
  double rOff = 0, gOff = 0, bOff = 0, aOff = 0;

  // Zero multipliers discard the original colour and the offsets replace it; alpha passes through,
  // so the shape keeps its transparency.
  static ColorTransform tint(unsigned rgb) {
    ColorTransform t;
    t.rMul = t.gMul = t.bMul = 0;
    t.rOff = (rgb >> 16) & 255, t.gOff = (rgb >> 8) & 255, t.bOff = rgb & 255;
    return t;
  }
  // parent * child: child first.
  ColorTransform operator*(const ColorTransform& c) const {
    // The parent also scales the child's offset: multiplier 0.5 and offset 10 over a child offset
    // of 100 give 60.
    ColorTransform o;
    o.rMul = rMul * c.rMul, o.gMul = gMul * c.gMul, o.bMul = bMul * c.bMul, o.aMul = aMul * c.aMul;
    o.rOff = rMul * c.rOff + rOff, o.gOff = gMul * c.gOff + gOff, o.bOff = bMul * c.bOff + bOff;
    o.aOff = aMul * c.aOff + aOff;
    return o;
  }
  Color apply(Color in) const {
    // Clamps before the cast, since converting an out-of-range double to a byte is undefined;
    // fractions are cut off, so 127.5 becomes 127.
    auto ch = [](double v) { return static_cast<unsigned char>(std::clamp(v, 0.0, 255.0) + 0.0); };
    return {ch(in.r * rMul + rOff), ch(in.g * gMul + gOff), ch(in.b * bMul + bOff), ch(in.a * aMul + aOff)};
  }
  bool identity() const {
    return rMul == 1 && gMul == 1 && bMul == 1 && aMul == 1 && rOff == 0 && gOff == 0 && bOff == 0 &&
           aOff == 0;
  }
};

// "#rrggbb" or "rrggbb" -> 0xRRGGBB; returns fallback on a malformed text.
unsigned parseHexColor(const char* s, unsigned fallback = 0xffffff);

}  // namespace qm
