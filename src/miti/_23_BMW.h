// The nine-key lock beside the White Tiger room's door (room 34): three
// different keys in a fixed order, each lit once per attempt. The order is
// on the note "t_m23" under the red shoe, which counts as read once the
// shoe (item 19) has been taken and the note is in view.
#pragma once
#include <array>
#include <vector>

#include "miti/Miti.h"

namespace qm {

class _23_BMW : public Miti {
 public:
  explicit _23_BMW(Ctx& ctx);
  void showMiti() override;
  void solve(double x, double y) override;
  bool ff_re() override { return re == true; }
  void f_ok() override;

  static constexpr std::array<int, 3> kCode = {2, 9, 4};
  static constexpr int kDoorA = 7, kDoorB = 8, kShoe = 19;

 protected:
  void closed() override { showMiti(); }

 private:
  std::array<bool, 10> pressed_{};
  std::vector<int> attempt_;
  void press(double x, double y);
  void showEntry();  // the keys pressed in this attempt, in order
};

}  // namespace qm
