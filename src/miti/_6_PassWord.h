// The two-sided number lock on the coffins (rooms 36, 43, 52): ten digit
// keys, `clear`, and `note` ("%"), which pressed first switches to a second
// mode (red display). Its code holds no digit, so no entry opens it.
#pragma once
#include <string>
#include <vector>

#include "miti/Miti.h"

namespace qm {

class _6_PassWord : public Miti {
 public:
  explicit _6_PassWord(Ctx& ctx);
  void showMiti() override;
  void solve(double x, double y) override;
  void mouseDown(double x, double y) override;
  // No entry ever opens it: its second copy is left out of the outlines.
  void clickTargets(std::vector<DisplayObject*>& out) const override;

 protected:
  void closed() override { showMiti(); }
  void opened() override;

 private:
  static constexpr size_t kSecondModeLength = 10;
  std::vector<std::string> attempt_;
  void press(double x, double y);
  void releaseKeys();
  void showEntry();
};

}  // namespace qm
