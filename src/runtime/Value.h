// Stored values: numbers, booleans, texts, nested lists and byte strings.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace qm {
using Value = nlohmann::json;  // binary values carry photo bytes

// Readers for stored values, which an older or damaged file may have written
// with any type: a value of the wrong type reads as `fallback`.
inline std::string textOr(const Value& v, const std::string& fallback) {
  return v.is_string() ? v.get<std::string>() : fallback;
}
inline bool flagOr(const Value& v, bool fallback) { return v.is_boolean() ? v.get<bool>() : fallback; }
}  // namespace qm
