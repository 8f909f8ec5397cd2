// Stored values: numbers, booleans, texts, nested lists and byte strings.
#pragma once
#include <nlohmann/json.hpp>

namespace qm {
using Value = nlohmann::json;  // binary values carry photo bytes
}
