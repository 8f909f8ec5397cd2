// Puzzle 33: the harbour painting in the president's office (room 47, view
// 2). Two hidden spots answer clicks: the moon (w0) and the lighthouse
// (w1). The plaque under the painting shows four lighthouses, then three
// moons. Clicking one spot starts the other's count again unless that count
// is the one that keeps; the pair of counts that opens the safe behind the
// painting is stored only as a digest, like the keeping count. The safe
// holds an emblem (item 33).
//
// zt: 0 closed, 1 open. re: the digest text of the opening pair.
#pragma once
#include <array>
#include <string>

#include "miti/Miti.h"

namespace qm {

class _33_Hide : public Miti {
 public:
  explicit _33_Hide(Ctx& ctx);
  void showMiti() override;
  void solve(double x, double y) override;

 private:
  bool keeps(int count) const;
  std::array<int, 2> counts_{0, 0};
};

}  // namespace qm
