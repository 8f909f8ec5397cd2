// The waste pool: 远舟 falls into the chemical pool (ending 26). Appends its
// lines only for the key "天河水".
#pragma once
#include <string>

#include "juqing/Plot.h"

namespace qm {

class JG_3 {
 public:
  JG_3(Plot::Script& note, const std::string& key);
};

}  // namespace qm
