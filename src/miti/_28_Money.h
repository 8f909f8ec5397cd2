// The card reader (puzzle 28): holds the bank card, shows its balance digit
// by digit and the card's four numbers, and always finds the money short.
// The card can be taken out and put back; the close-up opens from the reader
// on the wall.
#pragma once
#include "miti/Miti.h"

namespace qm {

class _28_Money : public Miti {
 public:
  explicit _28_Money(Ctx& ctx);
  void showMiti() override;
  void solve(double x, double y) override;
  bool cardIn() const { return re.get<int>() == 1; }
};

}  // namespace qm
