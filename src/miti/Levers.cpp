/*
 * bump() changes the stored values under the pointer and draw() moves the handles to match. bump()
 * does not redraw, so a caller must draw afterwards.
 */
#include "miti/Levers.h"

namespace qm::levers {

int bump(Clip* box, nlohmann::json& values, double x, double y, const std::function<bool()>& after) {
  if (!box || !values.is_array()) return 0;
  int moved = 0;
  for (size_t k = 0; k < values.size(); ++k) {
    DisplayObject* lever = box->child("b" + std::to_string(k));
    if (!lever || !lever->hitTestPoint(x, y, false)) continue;
    // The remainder wraps the top step: (9 + 1) % 10 is 0.
    values[k] = (values[k].get<int>() + 1) % 10;
    ++moved;
    // The lever that stopped the loop has already moved and is counted.
    if (!after()) break;
  }
  return moved;
}

void draw(Clip& box, const nlohmann::json& values) {
  if (!values.is_array()) return;
  for (size_t k = 0; k < values.size(); ++k)
    if (Clip* lever = box.clip("b" + std::to_string(k)))
      if (DisplayObject* handle = lever->child("btn")) handle->y = 10.0 * values[k].get<int>();
}

}  // namespace qm::levers
