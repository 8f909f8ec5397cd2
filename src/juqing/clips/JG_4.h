// The rails: a fall from the narrow bridge onto live rails (ending 25).
#pragma once
#include <string>

#include "juqing/Plot.h"

namespace qm {

class JG_4 {
 public:
  // Appends the sequence to `note` only when the key is "桑柘木".
  JG_4(Plot::Script& note, const std::string& key);
};

}  // namespace qm
