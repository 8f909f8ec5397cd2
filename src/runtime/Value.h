// Stored values: numbers, booleans, texts, nested lists and byte strings.
#pragma once
#include <algorithm>
#include <cmath>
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

// Counts are kept well below INT_MAX so that adding one never overflows.
constexpr int kMaxStoredCount = 1'000'000'000;

// A whole number clamped to [lo, hi]; NaN or a non-number reads as `fallback`.
inline int intIn(const Value& v, int lo, int hi, int fallback) {
  if (v.is_number_integer()) {
    if (v.is_number_unsigned()) {
      const auto u = v.get<uint64_t>();
      return u > uint64_t(hi) ? hi : (int64_t(u) < lo ? lo : int(u));
    }
    const auto i = v.get<int64_t>();
    return i < lo ? lo : (i > hi ? hi : int(i));
  }
  if (!v.is_number_float()) return fallback;
  const double d = v.get<double>();
  if (std::isnan(d)) return fallback;
  return d <= lo ? lo : (d >= hi ? hi : int(d));
}
// A stored count: 0..kMaxStoredCount, anything else unusable reads as 0.
inline int countOf(const Value& v) { return intIn(v, 0, kMaxStoredCount, 0); }
// The stored count `v` with one more added, still within range.
inline int countAfter(const Value& v) { return std::min(countOf(v) + 1, kMaxStoredCount); }
}  // namespace qm
