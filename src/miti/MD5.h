// MD5 digests as lower-case hex text. A checksum, not a protection against
// deliberate tampering.
#pragma once
#include <string>
#include <string_view>

namespace qm {

class MD5 {
 public:
  // 32 lower-case hex digits of the MD5 of the bytes of `text` (UTF-8 as given).
  static std::string hash(std::string_view text);
};

}  // namespace qm
