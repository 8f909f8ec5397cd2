// Where a click on a display object lands on it: a point inside its shape
// that the pointer reaches (the object or one of its children is the
// target there). Used by automation scripts, tests and the fuzzers.
#pragma once
#include <optional>

#include "runtime/Geometry.h"

namespace qm {

class DisplayObject;
class Stage;

// The point nearest the middle of o's bounds where a click reaches o; else
// any point inside its shape; nullopt when its shape holds none.
std::optional<Point> clickPoint(const Stage& stage, DisplayObject& o);

}  // namespace qm
