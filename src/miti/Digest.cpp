/*
 * A digest runs through three steps: the value becomes compact JSON, the JSON an MD5 hex text, and
 * that text Base64.
 */
#include "miti/Digest.h"

#include <openssl/evp.h>

#include "miti/MD5.h"

namespace qm {

std::string Digest::base64Encode(std::string_view text) {
  // Every 3 input bytes become 4 characters; EVP_EncodeBlock adds a NUL.
  std::string out(4 * ((text.size() + 2) / 3) + 1, '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  // Cuts off the NUL, which the returned length does not count.
  out.resize(written < 0 ? 0 : static_cast<std::size_t>(written));
  return out;
}

std::string Digest::jsonStringify(const Value& v) {
  return v.dump(-1, ' ', false, Value::error_handler_t::replace);
}

// Base64 is taken of the 32 hex digits, not of 16 raw bytes, hence 4 * ((32 + 2) / 3) = 44
// characters.
std::string Digest::digestText(const Value& v) { return base64Encode(MD5::hash(jsonStringify(v))); }

}  // namespace qm
