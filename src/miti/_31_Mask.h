// The keypad cabinet of the lab's middle corridor (room 116): four digits
// drawn at random. The bank card (item 108) carries one four-digit number
// per digit, each as the table on the records room's wall ("t_m31", room
// 115) lists it or written backwards; the cabinet holds the gas mask.
#pragma once
#include <array>

#include "miti/Miti.h"

namespace qm {

class _31_Mask : public Miti {
 public:
  explicit _31_Mask(Ctx& ctx);
  void showMiti() override;
  void solve(double x, double y) override;
  void mouseDown(double x, double y) override;
  bool ff_re() override;
  void f_ok() override;

  // The number of each button 1..9 (entry 0 unused); none ends in 0, and no
  // number read backwards is another's.
  static constexpr std::array<int, 10> kTable = {0, 3817, 5294, 7461, 2958, 6143, 8372, 4619, 9536, 1785};
  static int reversed(int n);
  static constexpr int kCard = 108, kLength = 4;

 protected:
  bool canOpen() const override { return true; }
  void closed() override {
    re_arr[0] = nlohmann::json::array();
    showEntry();
  }

 private:
  void press(double x, double y);
  void showEntry();  // the digits of the current attempt
};

}  // namespace qm
