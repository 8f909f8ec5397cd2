// The characters of the story: short and full names, route letters and the
// stamina level letters. Fixed tables; only the player's short name (entry
// 0 of ctx.plot.name) changes, from the name screen.
#pragma once
#include <array>
#include <string>

namespace qm::cast {

constexpr int kCharacters = 13;  // 0 the player, 1..8 the cast, 9..12 unused

// The short name of character c (1..8); "" for the others.
const std::string& shortName(int c);
// The full name of character c (1..8); "" for the others.
const std::string& fullName(int c);
// The route letter of character 1..6 ("S", "A", "M", "P", "L", "E"); "" otherwise.
const std::string& routeLetter(int c);
// The stamina level letters, level 0 to 5.
inline const std::array<const char*, 6> power_zt = {"F", "E", "D", "C", "B", "A"};

}  // namespace qm::cast
