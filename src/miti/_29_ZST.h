// Puzzle 29: the trend chart in the staff office (room 46, view 9). Seven
// magnets wait in the tray under the chart; dragged onto the seven marks of
// the trend line they loosen the chart, but only once the stock machine
// (puzzle 7) has been used. A magnet dropped on another piece, on the clip
// at the top, or off the board goes back to where the drag began. The next
// click lifts the chart off a niche with an emblem (item 49).
//
// zt: 0 closed, 1 loose, 2 open. re_arr: [0] "", [1..7] the magnets'
// positions (x, y) on the board.
#pragma once
#include "miti/Miti.h"

namespace qm {

class _29_ZST : public Miti {
 public:
  static constexpr int kTokens = 7;
  static constexpr double kBoardW = 350, kBoardH = 300;
  static constexpr int kStockPuzzle = 7;

  explicit _29_ZST(Ctx& ctx);
  void showMiti() override;
  void solve(double x, double y) override;
  void mouseDown(double x, double y) override;
  bool ff_re() override;
  void f_ok() override;

 protected:
  bool canOpen() const override { return true; }
  void closed() override { endDrag(); }

 private:
  Clip* board() const;
  // The drag ends: the magnet back where it began.
  void endDrag();
  // Where the dragged magnet may stay: off every other piece and on the board.
  bool fits(Clip& token) const;
  bool marksCovered() const;

  bool dragging_ = false;
  int token_ = 0;
  double fromX_ = 0, fromY_ = 0;
};

}  // namespace qm
