// The sealed cardboard box of room 43 (puzzle 25): its seal cut with the key
// 90, then, once the story has opened it, the doll's head inside taken.
// zt: 0 sealed, 1 seal cut, 2 open with the head (a story step), 3 head taken.
#pragma once
#include "miti/Miti.h"

namespace qm {

class _25_Box : public Miti {
 public:
  explicit _25_Box(Ctx& ctx);
  void showMiti() override;
  void solve(double x, double y) override;
  // Every state has a use inside the close-up (the part put in, the lid
  // pushed, the part taken back; the head shown and taken), so it always opens.
  bool canOpen() const override { return true; }

 private:
  bool storyOpened() const;  // story scene 40 has played its module 5
};

}  // namespace qm
