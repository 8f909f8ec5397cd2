// Scene 4: the route character's first look at certain puzzles. Each
// monologue plays once by itself and is recorded with the puzzle's room,
// view and state, so the hint button can replay it there later.
#pragma once
#include <array>
#include <vector>

#include "juqing/Plot.h"

namespace qm {

class _4_MitiPlot : public Plot {
 public:
  explicit _4_MitiPlot(Ctx& ctx);
  // A hint record: room, view, puzzle, puzzle state, module.
  using Record = std::array<double, 5>;
  int ck_item = -1;  // the item the item view last closed on
  // The hint records, in the order made. They live in `re`, which the play
  // snapshot saves for every scene.
  std::vector<Record> arr() const;

  void itemViewClosed(int item) override { ck_item = item; }
  // The module of the first record for this place and puzzle state, -1 none.
  int recordFor(int room, int cam, int puzzle, double state) const;

 protected:
  bool triggerState() const override;
  void triggers(double x, double y) override;
  void module(int m) override;
  bool marksReplay(int) const override { return true; }

 private:
  int candidate(double y) const;
};

}  // namespace qm
