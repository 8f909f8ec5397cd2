// Turns the shape commands of an asset file into triangles.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/Symbol.h"

namespace qm {

// Appends the triangles of one command ({"rect": ...}, {"poly": ...}, ...)
// to g. Returns an error text, or "" when fine.
std::string tessellateCommand(const nlohmann::json& cmd, Graphic& g);

}  // namespace qm
