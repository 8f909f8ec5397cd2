#include <functional>

#include "fuzz/Fuzz.h"
#include "runtime/Store.h"

namespace qm::fuzz {
namespace {

// The typed readers on every value inside `v`: never undefined, always in range.
std::string readEverywhere(const Value& v, int depth) {
  if (depth > StoreDb::kMaxDepth + 1) return "decode gave a value nested deeper than its cap";
  const int n = intIn(v, -5, 7, 3);
  if (n < -5 || n > 7) return "intIn left its range";
  const int c = countOf(v);
  if (c < 0 || c > kMaxStoredCount) return "countOf left its range";
  if (countAfter(v) < c || countAfter(v) > kMaxStoredCount) return "countAfter left its range";
  if (!v.is_string() && textOr(v, "x") != "x") return "textOr read a non-text";
  if (!v.is_boolean() && flagOr(v, true) != true) return "flagOr read a non-flag";
  if (v.is_array() || v.is_object())
    for (const Value& e : v)
      if (std::string r = readEverywhere(e, depth + 1); !r.empty()) return r;
  return {};
}

}  // namespace

std::string storeValue(const uint8_t* data, size_t size) {
  const std::optional<Value> v = StoreDb::decode(data, size);
  if (!v) return {};
  if (std::string r = readEverywhere(*v, 0); !r.empty()) return r;
  // What was read is written back and reads again as the same bytes.
  const std::vector<uint8_t> once = StoreDb::encode(*v);
  const std::optional<Value> again = StoreDb::decode(once.data(), once.size());
  if (!again) return "a decoded value, encoded again, does not decode";
  if (StoreDb::encode(*again) != once) return "a decoded value does not survive encode and decode";
  return {};
}

}  // namespace qm::fuzz
