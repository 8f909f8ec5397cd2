/*
 * Turns a typed word into a command, trying the two fixed words by prefix first and then a letter
 * followed by digits at set positions.
 */
#include "shell/Gt.h"

#include <cctype>

namespace qm {

namespace {
// Digits only; -1 otherwise.
int numberOf(const std::string& t) {
  if (t.size() < 3) return -1;
  // "g12" yields 12; "g123" and "g1234" both yield 123.
  std::string digits = t.substr(1, t.size() >= 4 ? 3 : 2);
  for (char c : digits)
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
  return std::stoi(digits);
}
}  // namespace

GtCommand parseGtCommand(const std::string& t) {
  using K = GtCommand::Kind;
  if (t.size() >= 2 && t[0] == 'k' && t[1] == 'j') return {K::FastOn, -1};
  if (t.size() >= 3 && t[0] == 'u' && t[1] == 'k' && t[2] == 'j') return {K::FastOff, -1};
  int n = numberOf(t);
  if (n < 0 || t.empty()) return {};
  switch (t[0]) {
    case 'g': return {K::Give, n};
    case 'r': return {K::Join, n};
    case 'u': return {K::Leave, n};
    default: return {};
  }
}

}  // namespace qm
