// The debug console's command words: "kj", "ukj", "g" + number, "r" +
// number, "u" + number. The number is the 2nd and 3rd characters, or the
// 2nd to 4th when a 4th is present.
#pragma once
#include <string>

namespace qm {

struct GtCommand {
  enum class Kind { None, FastOn, FastOff, Give, Join, Leave } kind = Kind::None;
  int number = -1;
};

GtCommand parseGtCommand(const std::string& text);

}  // namespace qm
