/*
 * Turns colour text into a number, giving the fallback for null, a wrong length or trailing
 * non-hex characters.
 */
#include "runtime/Geometry.h"

#include <cstdlib>
#include <cstring>

namespace qm {

unsigned parseHexColor(const char* s, unsigned fallback) {
  if (!s) return fallback;
  if (*s == '#') ++s;
  if (std::strlen(s) != 6) return fallback;
  char* end = nullptr;
  unsigned long v = std::strtoul(s, &end, 16);
  return (end && *end == 0) ? static_cast<unsigned>(v) : fallback;
}

}  // namespace qm
