// The whiteboard keypad of the office corridor (room 43). Three presses
// that hold both digits the whiteboard's note names open doors 75/76, once
// the whiteboard itself (the second close-up "t_m32", opened from
// "s_t_m32") has been looked at. After that nine presses forming the three
// numbers circled on the whiteboard flip the display between two clue texts
// and mark puzzle 31's clue as found.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "miti/Miti.h"

namespace qm {

class _32_BaiBan : public Miti {
 public:
  explicit _32_BaiBan(Ctx& ctx);
  void showMiti() override;
  void solve(double x, double y) override;
  void mouseDown(double x, double y) override;
  bool ff_re() override { return re == 1; }
  void f_ok() override;
  bool closeUpOpen() const override;
  void clickTargets(std::vector<DisplayObject*>& out) const override;  // the whiteboard's opener too

  static constexpr std::array<int, 3> kRequired = {4, 7, 4};
  static constexpr std::array<int, 3> kClueCode = {258, 825, 582};
  static constexpr const char* kClueTexts[] = {"6174=K", "1729=R"};  // zt 2 and 3
  static constexpr int kDoorA = 75, kDoorB = 76, kMask = 31;

 protected:
  bool canOpen() const override { return true; }
  void closed() override { releaseKeys(); }

 private:
  std::vector<std::string> attempt_;
  void press(double x, double y);
  void releaseKeys();
  void checkDoorCode();
  void checkClueCode();
  void whiteboard(double x, double y);
  // In exploration with nothing held, the visible clip that opens the whiteboard.
  Clip* boardOpener() const;
  std::string display() const;
};

}  // namespace qm
