// The keypad with a brick recess in the mansion's parlour (room 53): a
// random five-digit code, the digits 1 to 9 that the brick 79 does not
// carry on its back. The doors 21/22 stand open only while the code has
// been entered and a brick lies in the recess "t_m17".
#pragma once
#include <vector>

#include "miti/Miti.h"

namespace qm {

class _17_Brick : public Miti {
 public:
  explicit _17_Brick(Ctx& ctx);
  void showMiti() override;
  void solve(double x, double y) override;
  void mouseDown(double x, double y) override;

  static constexpr int kDoorA = 21, kDoorB = 22, kBrick = 79, kCodeLength = 5;

 protected:
  bool canOpen() const override { return zt == 0 && re == 1; }
  std::string refusal() const override;
  void closed() override {
    attempt_.clear();
    showEntry();
  }

 private:
  std::vector<int> attempt_;
  void recess(double x, double y);
  void press(double x, double y);
  void showEntry();  // the digits typed, or that the lock is open
  bool codeEntered() const;
};

}  // namespace qm
