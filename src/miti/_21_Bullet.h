// Puzzle 21: the panel of nine bores beside the reagent room's door (room
// 135, view 2). A bullet (item 57, counted) held over an empty bore goes in
// and takes the earliest number of a hidden order not yet in a bore; a
// click on a filled bore with nothing held takes the bullet back. The page
// taped beside the panel shows which number goes where; five bores take a
// bullet, four stay empty. Opens doors 115 and 116.
//
// zt: 0 locked, 1 open. re_arr: [0] the nine bores (0 empty, else the
// bullet number), [1] the numbers 1 to 9 in the hidden order, [2] per
// position of [1], 1 while that number is in a bore. re stays 0.
#pragma once
#include <string>

#include "miti/Miti.h"

namespace qm {

class _21_Bullet : public Miti {
 public:
  static constexpr int kBores = 9;
  static constexpr int kBulletItem = 57;
  static constexpr int kDoors[2] = {115, 116};
  // docs/CONTENT.md: the bores' numbers, row by row; "0" stays empty.
  static constexpr const char* kTarget = "030105204";

  explicit _21_Bullet(Ctx& ctx);
  void showMiti() override;
  void solve(double x, double y) override;
  void f_ok() override;

 private:
  // The check after a bullet went in or came out; true when it opened.
  bool check();
  int bullets() const;
  void setBullets(int n) const;
};

}  // namespace qm
