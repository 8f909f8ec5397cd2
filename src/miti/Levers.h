// A row of lever switches that count 0 to 9 (the switch boxes 18 and 19).
// Lever k is the child "b" + k of a box clip; its handle `btn` stands 10
// units lower for each step, so the handle's height reads the value.
#pragma once
#include <functional>

#include <nlohmann/json.hpp>

#include "runtime/Clip.h"

namespace qm::levers {

// Every lever of `box` whose bounding box holds the stage point moves up by
// one, 9 going back to 0; `after` runs after each one that moved (while it
// returns true the next lever may move). Returns how many moved.
int bump(Clip* box, nlohmann::json& values, double x, double y, const std::function<bool()>& after);
// Puts the handles of `box` at their values; levers the clip lacks are skipped.
void draw(Clip& box, const nlohmann::json& values);

}  // namespace qm::levers
