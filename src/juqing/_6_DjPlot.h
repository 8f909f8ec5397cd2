// Scene 6: solve-for-me. The solve-for-me button beside a puzzle or after
// the item view closes on a boxed puzzle offers to let the character solve
// it; the first time a warning says the play then gets no score or rank.
#pragma once
#include "juqing/Plot.h"

namespace qm {

class _6_DjPlot : public Plot {
 public:
  explicit _6_DjPlot(Ctx& ctx);
  int ck_item = -1;   // the item the item view last closed on
  int now_miti = -1;  // the puzzle of the last release in free play or a close-up
  bool canSolve = false;

  void f_plot(double x, double y) override;
  void itemViewClosed(int item) override { ck_item = item; }
  void setValue() override;

 protected:
  bool triggerState() const override;
  void triggers(double x, double y) override;
  void module(int m) override;
  int jumpRule() override;

 private:
  void forget();
};

}  // namespace qm
