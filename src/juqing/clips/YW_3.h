// The gun and the dream of the banquet (ending 20): 若溪's gun, the girl in
// the sewer, and the waking at a table that was laid for him.
#pragma once
#include "juqing/Plot.h"

namespace qm {

class YW_3 {
 public:
  explicit YW_3(Plot::Script& note);
};

}  // namespace qm
