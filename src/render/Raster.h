// A small scanline rasteriser for the vector art: untextured triangles with
// per-vertex colours, blended source-over into a premultiplied ARGB buffer.
// It touches only covered pixels, so thin and overlapping shapes are cheap.
#pragma once
#include <cstdint>
#include <vector>

#include "runtime/Geometry.h"
#include "runtime/Symbol.h"

namespace qm {

class RasterBuffer {
 public:
  RasterBuffer(int w, int h) : w_(w), h_(h), px_(size_t(w) * size_t(h), 0) {}
  int width() const { return w_; }
  int height() const { return h_; }
  std::vector<uint32_t>& pixels() { return px_; }
  // Fills the triangles of `tris` (3 vertices each) placed by `m`, then
  // shifted by (-ox, -oy).
  void fill(const std::vector<Vertex>& tris, const Matrix& m, double ox, double oy);

 private:
  void triangle(const float* x, const float* y, const Color* c);
  int w_, h_;
  std::vector<uint32_t> px_;
};

// dst = src + dst * (255 - src.alpha) / 255 for premultiplied ARGB rows;
// src is first scaled by k / 256 (k = 256 leaves it as it is).
void blendRow(uint32_t* dst, const uint32_t* src, int n, uint32_t k);

}  // namespace qm
