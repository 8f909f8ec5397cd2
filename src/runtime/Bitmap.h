// A picture held in memory: 8-bit RGBA rows, top row first, no padding.
// Drawn by the renderer when a graphic's image carries one (photos).
#pragma once
#include <cstdint>
#include <vector>

namespace qm {

struct Bitmap {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;  // w * h * 4 bytes

  Bitmap() = default;
  Bitmap(int width, int height) : w(width), h(height), rgba(size_t(width) * size_t(height) * 4, 0) {}
  bool empty() const { return w <= 0 || h <= 0; }
  // Pixel (x, y) as 0xRRGGBB.
  uint32_t rgb(int x, int y) const {
    const uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  }
};

}  // namespace qm
