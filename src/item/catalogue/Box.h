// The code box: four digit wheels t0..t3 in its picture; the right code,
// once the tutorial has shown its clue, opens it, and the opened box gives
// the plain key tooth.
#pragma once
#include <string>

#include "item/Item.h"

namespace qm {

class _18_Box final : public Item {
 public:
  static constexpr const char* kCode = "3516";  // the dice on the meeting room's projector screen
  static constexpr int kTooth = 60;

  explicit _18_Box(Ctx& ctx);
  void special(double x, double y) override;
  bool ff_re() override;  // story scene 9 has played its module 3 (the projector screen)
  void f_ok() override;

  // The four digits on the wheels, as text.
  std::string digits() const;

 private:
  void showDigits(Clip* state) const;
  // Opening redraws the bar, which calls special again during the same click.
  bool busy_ = false;
};

}  // namespace qm
