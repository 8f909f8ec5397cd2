// Where the desktop window opens: the largest whole-number scale of the
// 900 x 600 stage whose window, decorations included, fits the screen's
// work area (the largest 3:2 size that fits, when not even 900 x 600 does),
// centred there; or the size and place the player left it at, when they
// still fit one screen's work area. Pure arithmetic, so it is tested
// without a display.
#pragma once
#include <optional>
#include <vector>

#include "runtime/Value.h"

namespace qm {

struct ScreenBox {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const ScreenBox&) const = default;
};

// The window frame's sizes round the drawing area.
struct Decorations {
  int left = 0, right = 0, top = 0, bottom = 0;
};

// `work`: the work area of the screen to open on; `screens`: every screen's
// work area; `kept`: the drawing area's place and size the last run left.
ScreenBox chooseWindowPlace(const ScreenBox& work, const Decorations& d, const std::vector<ScreenBox>& screens,
                            const std::optional<ScreenBox>& kept);

// The profile field that keeps it, as [x, y, w, h]; nullopt when absent or malformed.
inline constexpr const char* kWindowField = "window";
std::optional<ScreenBox> windowPlaceFrom(const Value& v);
Value windowPlaceValue(const ScreenBox& b);

}  // namespace qm
