// The reservoir: a near-drowning, a rescue half seen, a dream of childhood
// and the waking in the master bedroom (ending 22).
#pragma once
#include "juqing/Plot.h"

namespace qm {

class YW_5 {
 public:
  explicit YW_5(Plot::Script& note);
};

}  // namespace qm
