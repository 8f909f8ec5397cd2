// The reservoir: a drowning in the black water (ending 28).
#pragma once
#include <string>

#include "juqing/Plot.h"

namespace qm {

class JG_5 {
 public:
  // Appends the sequence to `note` only when the key is "大溪水".
  JG_5(Plot::Script& note, const std::string& key);
};

}  // namespace qm
