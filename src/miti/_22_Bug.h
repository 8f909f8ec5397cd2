// Puzzle 22: the tiled wall of the Azure Dragon washroom (room 38, view 3).
// With the stick (item 100) a click knocks on a tile. The knocks each tile
// wants come from the bullet panel (puzzle 21): the bore of the same place
// holding bullet 1 means five knocks, 2 one, 3 two (the note in the White
// Tiger washroom, room 37, says so). Once that room has been seen and the
// toy duck (item 99) found, the knock that completes the counts breaks its
// tile on an emblem (item 23). Every redraw of the view starts the counts
// again, so the knocks are made in one go.
//
// zt: 0 whole, else the broken tile + 1 (frame zt + 1 shows it broken).
// re_arr: [0] the knocks per tile, [1] the knocks wanted.
#pragma once
#include "miti/Miti.h"

namespace qm {

class _22_Bug : public Miti {
 public:
  static constexpr int kTiles = 9;
  static constexpr int kStickItem = 100;
  static constexpr int kDuckItem = 99;
  static constexpr int kNoteRoom = 37;
  static constexpr int kBulletPuzzle = 21;

  explicit _22_Bug(Ctx& ctx);
  void showMiti() override;
  void solve(double x, double y) override;
  bool ff_re() override;

  // Knocks wanted for a bore holding bullet n.
  static int knocksFor(int bullet);
};

}  // namespace qm
