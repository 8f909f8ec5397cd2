// The gas cloud of the fume hood (puzzle 13): shown from the moment the
// story lets it out (zt 1). It takes no clicks.
#pragma once
#include "miti/Miti.h"

namespace qm {

class _13_Gas : public Miti {
 public:
  explicit _13_Gas(Ctx& ctx);
  void showMiti() override;
};

}  // namespace qm
