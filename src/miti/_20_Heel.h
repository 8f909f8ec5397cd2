// The abstract painting in the restaurant's banquet corridor (room 35): seven
// letter keys; six presses spell the word drawn in room 135, once puzzle 23's
// clue has been seen. The heel (item 19) in its socket releases it too. The
// compartment behind holds a key card and bullets.
#pragma once
#include <array>

#include "miti/Miti.h"

namespace qm {

class _20_Heel : public Miti {
 public:
  explicit _20_Heel(Ctx& ctx);
  void showMiti() override;
  void solve(double x, double y) override;
  void mouseDown(double x, double y) override;

  static constexpr const char* kLetters[] = {"d", "i", "v", "o", "r", "c", "e"};
  // "record": r e c o r d
  static constexpr std::array<int, 6> kCode = {4, 6, 5, 3, 4, 0};
  static constexpr int kClueRoom = 135, kHeel = 19, kHeelState = 2;
  static constexpr const char* kWholeShoe = "凹槽的形状和鞋跟一模一样，可整只鞋塞不进去……要是只有鞋跟就好了。";

 protected:
  bool canOpen() const override { return true; }
  void opened() override { re_arr = nlohmann::json::array(); }

 private:
  void press(double x, double y);
  void setKeyColour(int key, unsigned rgb);
};

}  // namespace qm
