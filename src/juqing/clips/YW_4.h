// The gas: a poisoning, a dream of the office and its waking (ending 21).
#pragma once
#include "juqing/Plot.h"

namespace qm {

class YW_4 {
 public:
  // sawScreenSaver: puzzle 34 (the screen saver) has been looked at, so the
  // waking adds the recognition of the girl.
  YW_4(Plot::Script& note, bool sawScreenSaver);
};

}  // namespace qm
