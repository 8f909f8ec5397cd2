/*
 * Picks the desktop window's drawing area and converts it to and from the stored four-number
 * array. A kept place is used unchanged or not at all; otherwise size and position are worked out
 * from the work area.
 */
#include "app/WindowPlace.h"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {
constexpr int kStageW = 900, kStageH = 600;
constexpr int kSmallest = 300;  // a kept window smaller than this is not restored

// `b` is the drawing area alone, so the frame is added on each side before comparing.
bool inside(const ScreenBox& b, const Decorations& d, const ScreenBox& work) {
  return b.x - d.left >= work.x && b.y - d.top >= work.y && b.x + b.w + d.right <= work.x + work.w &&
         b.y + b.h + d.bottom <= work.y + work.h;
}
}  // namespace

ScreenBox chooseWindowPlace(const ScreenBox& work, const Decorations& d, const std::vector<ScreenBox>& screens,
                            const std::optional<ScreenBox>& kept) {
  if (kept && kept->w >= kSmallest && kept->h >= kSmallest)
    for (const ScreenBox& s : screens)
      if (inside(*kept, d, s)) return *kept;
  const int roomW = std::max(1, work.w - d.left - d.right), roomH = std::max(1, work.h - d.top - d.bottom);
  // Integer division drops the remainder: a room of 1920 x 1000 gives min(2, 1) = 1, so 900 x 600.
  // A room of 450 x 400 gives 0, and k = 0.5 below makes it 450 x 300.
  const int scale = std::min(roomW / kStageW, roomH / kStageH);
  int w = kStageW * scale, h = kStageH * scale;
  if (scale < 1) {
    // not even one stage fits: the largest size of its shape that does
    const double k = std::min(double(roomW) / kStageW, double(roomH) / kStageH);
    w = std::max(1, int(std::floor(kStageW * k))), h = std::max(1, int(std::floor(kStageH * k)));
  }
  // centred in the room the frame leaves
  const int x = work.x + d.left + (roomW - w) / 2, y = work.y + d.top + (roomH - h) / 2;
  return {x, y, w, h};
}

std::optional<ScreenBox> windowPlaceFrom(const Value& v) {
  if (!v.is_array() || v.size() != 4) return std::nullopt;
  int n[4];
  for (size_t i = 0; i < 4; ++i) {
    if (!v[i].is_number()) return std::nullopt;
    const double d = v[i].get<double>();
    // The bound comes before rounding so the result fits an int. Zero or negative sizes pass here;
    // kSmallest turns them away later.
    if (!std::isfinite(d) || std::abs(d) > 1e6) return std::nullopt;
    n[i] = int(std::lround(d));
  }
  return ScreenBox{n[0], n[1], n[2], n[3]};
}

Value windowPlaceValue(const ScreenBox& b) {
  Value v = Value::array();
  for (int n : {b.x, b.y, b.w, b.h}) v.push_back(Value(n));
  return v;
}

}  // namespace qm
