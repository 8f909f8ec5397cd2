/*
 * Fills triangles into a premultiplied ARGB buffer and blends finished pixel rows onto others.
 * fill() places vertices with the matrix and hands them on three at a time; triangle() finds the
 * covered span of each pixel row and blends it through over(). blendRow() does the same blend for
 * whole rows, four pixels at a time where SSE2 exists. Both rely on premultiplied input, where no
 * colour channel exceeds its alpha.
 */
#include "render/Raster.h"

#include <algorithm>
#include <cmath>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace qm {

namespace {

inline uint32_t premul(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return (a << 24) | ((r * a + 127) / 255 << 16) | ((g * a + 127) / 255 << 8) | ((b * a + 127) / 255);
}

// d = s + d * (255 - a(s)) / 255, s premultiplied.
inline uint32_t over(uint32_t s, uint32_t d) {
  uint32_t a = s >> 24;
  if (a == 255) return s;
  if (a == 0) return d;
  uint32_t inv = 255 - a;
  // Two channels share one word, 16 bits apart. Adding 128 and then the value's own high byte
  // before the shift divides by 255 with rounding, and 255 * 255 + 128 still fits in 16 bits, so
  // nothing spills into the neighbour. Half red 0x80800000 over white leaves 127 of each white
  // channel and gives 0xffff7f7f.
  uint32_t rb = (d & 0x00ff00ffu) * inv + 0x00800080u, ag = ((d >> 8) & 0x00ff00ffu) * inv + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
  ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
  return (ag | rb) + s;
}

}  // namespace

void blendRow(uint32_t* d, const uint32_t* src, int n, uint32_t k) {
  int i = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128(), c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
  const __m128i kk = _mm_set1_epi16(short(k));
  auto expandAlpha = [](__m128i px16) {  // two pixels in 16-bit lanes: alpha in every lane
    __m128i t = _mm_shufflelo_epi16(px16, _MM_SHUFFLE(3, 3, 3, 3));
    return _mm_shufflehi_epi16(t, _MM_SHUFFLE(3, 3, 3, 3));
  };
  auto div255 = [&](__m128i x) {
    x = _mm_add_epi16(x, c128);
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
  };
  for (; i + 4 <= n; i += 4) {
    __m128i s4 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    // Four empty source pixels leave the destination as it is, so neither load nor store is
    // needed.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(s4, zero)) == 0xffff) continue;
    __m128i d4 = _mm_loadu_si128(reinterpret_cast<__m128i*>(d + i));
    __m128i sl = _mm_unpacklo_epi8(s4, zero), sh = _mm_unpackhi_epi8(s4, zero);
    if (k != 256) {
      // The scale cuts off rather than rounds, as the scalar loop below does, so a pixel gets the
      // same result in either loop.
      sl = _mm_srli_epi16(_mm_mullo_epi16(sl, kk), 8);
      sh = _mm_srli_epi16(_mm_mullo_epi16(sh, kk), 8);
    }
    __m128i dl = _mm_unpacklo_epi8(d4, zero), dh = _mm_unpackhi_epi8(d4, zero);
    __m128i il = _mm_sub_epi16(c255, expandAlpha(sl)), ih = _mm_sub_epi16(c255, expandAlpha(sh));
    dl = _mm_add_epi16(sl, div255(_mm_mullo_epi16(dl, il)));
    dh = _mm_add_epi16(sh, div255(_mm_mullo_epi16(dh, ih)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(dl, dh));
  }
#endif
  // Takes the last 0 to 3 pixels, or the whole row without SSE2.
  for (; i < n; ++i) {
    uint32_t s = src[i];
    if (k != 256) {
      uint32_t rb = ((s & 0x00ff00ffu) * k >> 8) & 0x00ff00ffu, ag = (((s >> 8) & 0x00ff00ffu) * k) & 0xff00ff00u;
      s = ag | rb;
    }
    d[i] = over(s, d[i]);
  }
}

void RasterBuffer::fill(const std::vector<Vertex>& tris, const Matrix& m, double ox, double oy) {
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    float x[3], y[3];
    Color c[3];
    for (int k = 0; k < 3; ++k) {
      Point p = m.apply(tris[i + size_t(k)].x, tris[i + size_t(k)].y);
      x[k] = float(p.x - ox), y[k] = float(p.y - oy), c[k] = tris[i + size_t(k)].color;
    }
    triangle(x, y, c);
  }
}

void RasterBuffer::triangle(const float* x, const float* y, const Color* c) {
  // Pixel centres inside the triangle are filled (half-open on the right and bottom).
  double area = double(x[1] - x[0]) * (y[2] - y[0]) - double(x[2] - x[0]) * (y[1] - y[0]);
  // A triangle without area would make the division by area below blow up. The sign of the area
  // does not matter: the colour planes divide it out and the span uses min and max, so both
  // windings fill.
  if (std::fabs(area) < 1e-12) return;
  if (c[0].a == 0 && c[1].a == 0 && c[2].a == 0) return;
  bool flat = c[0].r == c[1].r && c[0].r == c[2].r && c[0].g == c[1].g && c[0].g == c[2].g && c[0].b == c[1].b &&
              c[0].b == c[2].b && c[0].a == c[1].a && c[0].a == c[2].a;
  // Colour planes: value = v0 + dx * (px - x0) + dy * (py - y0).
  double inv = 1.0 / area;
  auto plane = [&](double v0, double v1, double v2, double& dx, double& dy) {
    dx = ((v1 - v0) * (y[2] - y[0]) - (v2 - v0) * (y[1] - y[0])) * inv;
    dy = ((v2 - v0) * (x[1] - x[0]) - (v1 - v0) * (x[2] - x[0])) * inv;
  };
  double cr[2], cg[2], cb[2], ca[2];
  if (!flat) {
    plane(c[0].r, c[1].r, c[2].r, cr[0], cr[1]);
    plane(c[0].g, c[1].g, c[2].g, cg[0], cg[1]);
    plane(c[0].b, c[1].b, c[2].b, cb[0], cb[1]);
    plane(c[0].a, c[1].a, c[2].a, ca[0], ca[1]);
  }
  const uint32_t flatPx = premul(c[0].r, c[0].g, c[0].b, c[0].a);
  float ymin = std::min({y[0], y[1], y[2]}), ymax = std::max({y[0], y[1], y[2]});
  // The first row is the one whose centre is at or below the top, the end row the first whose
  // centre reaches the bottom. From 1.2 to 3.5 this gives rows 1 and 2; centre 3.5 is left to the
  // triangle beneath, so a shared edge is not blended twice.
  int y0 = std::max(0, int(std::ceil(ymin - 0.5f))), y1 = std::min(h_, int(std::ceil(ymax - 0.5f)));
  for (int py = y0; py < y1; ++py) {
    double yc = py + 0.5;
    // The span is where the scanline crosses the triangle's edges.
    double xl = 1e30, xr = -1e30;
    for (int e = 0; e < 3; ++e) {
      int a = e, b = (e + 1) % 3;
      double ya = y[a], yb = y[b];
      // This also drops horizontal edges, so yb - ya below is not zero.
      if ((yc < ya) == (yc < yb)) continue;  // the edge does not cross this row
      double t = (yc - ya) / (yb - ya);
      double xe = x[a] + t * (x[b] - x[a]);
      xl = std::min(xl, xe), xr = std::max(xr, xe);
    }
    if (xl > xr) continue;
    int px0 = std::max(0, int(std::ceil(xl - 0.5))), px1 = std::min(w_, int(std::ceil(xr - 0.5)));
    if (px0 >= px1) continue;
    uint32_t* row = px_.data() + size_t(py) * size_t(w_);
    if (flat) {
      if ((flatPx >> 24) == 255) {
        std::fill(row + px0, row + px1, flatPx);
      } else {
        for (int px = px0; px < px1; ++px) row[px] = over(flatPx, row[px]);
      }
      continue;
    }
    double dx0 = px0 + 0.5 - x[0], dy0 = yc - y[0];
    double r = c[0].r + cr[0] * dx0 + cr[1] * dy0, g = c[0].g + cg[0] * dx0 + cg[1] * dy0;
    double b = c[0].b + cb[0] * dx0 + cb[1] * dy0, a = c[0].a + ca[0] * dx0 + ca[1] * dy0;
    for (int px = px0; px < px1; ++px) {
      // Stepping along the row adds rounding errors that can push a channel slightly outside 0 to
      // 255. Without the clamp a small negative value could not be converted to unsigned.
      auto ch = [](double v) { return uint32_t(std::clamp(v, 0.0, 255.0) + 0.5); };
      row[px] = over(premul(ch(r), ch(g), ch(b), ch(a)), row[px]);
      r += cr[0], g += cg[0], b += cb[0], a += ca[0];
    }
  }
}

}  // namespace qm
