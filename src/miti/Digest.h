// Text forms of stored values: compact JSON, Base64, and the short digest
// text that tags a saved state.
#pragma once
#include <string>
#include <string_view>

#include "runtime/Value.h"

namespace qm {

class Digest {
 public:
  // Standard Base64 alphabet with '=' padding, no line breaks.
  static std::string base64Encode(std::string_view text);
  // Compact JSON (no spaces). Invalid UTF-8 in texts becomes U+FFFD rather
  // than throwing.
  static std::string jsonStringify(const Value& v);
  // base64Encode(MD5::hash(jsonStringify(v))): always 44 characters.
  static std::string digestText(const Value& v);
};

}  // namespace qm
