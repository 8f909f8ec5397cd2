/*
 * Looks up names and route letters by character number in fixed tables, with an empty string for
 * numbers outside the range.
 */
#include "juqing/Cast.h"

namespace qm::cast {
namespace {

// Names of characters 1..8, as docs/CONTENT.md gives them.
const std::array<std::string, kCharacters> kShort = {"", "砚秋", "若溪", "远舟", "知夏", "临川", "小满", "如故",
                                                     "一澈", "", "", "", ""};
const std::array<std::string, kCharacters> kFull = {"", "苏砚秋", "安若溪", "穆远舟", "裴知夏", "陆临川", "鄂小满", "温如故",
                                                    "程一澈", "", "", "", ""};
const std::array<std::string, 7> kLetters = {"", "S", "A", "M", "P", "L", "E"};
// The lookups return references, so the fallback must outlive the call; a temporary "" would
// dangle.
const std::string kNone;

}  // namespace

// Numbers 0 and 9 to 12 pass this check and read blank entries.
const std::string& shortName(int c) { return c >= 0 && c < kCharacters ? kShort[size_t(c)] : kNone; }
const std::string& fullName(int c) { return c >= 1 && c <= 8 ? kFull[size_t(c)] : kNone; }
const std::string& routeLetter(int c) { return c >= 1 && c <= 6 ? kLetters[size_t(c)] : kNone; }

}  // namespace qm::cast
