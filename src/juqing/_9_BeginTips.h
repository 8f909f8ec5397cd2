// Scene 9: the tutorial hints of the meeting room, each once per play.
#pragma once
#include "juqing/Plot.h"

namespace qm {

class _9_BeginTips : public Plot {
 public:
  explicit _9_BeginTips(Ctx& ctx);

 protected:
  void triggers(double x, double y) override;
  void module(int m) override;
};

}  // namespace qm
