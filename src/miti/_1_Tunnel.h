// The hexagram stars (puzzle 1): one star in each of six rooms, each shown
// again in a twin room a hundred numbers higher. The unlit star of room 54
// takes the burning note; a lit star takes a doll part, which activates all
// six at once (the dream tunnel's scene waits for that, zt 2).
#pragma once
#include "miti/Miti.h"

namespace qm {

class _1_Tunnel : public Miti {
 public:
  static constexpr int kRooms[] = {17, 22, 35, 44, 54, 62};
  static constexpr int kTwin = 100;
  enum Star { UNLIT = 0, LIT = 1, ACTIVATED = 2 };

  explicit _1_Tunnel(Ctx& ctx);
  void showMiti() override;
  void solve(double x, double y) override;
  static int starOf(int room);  // 0..5 for a star's room or its twin, -1 none
  void clickTargets(std::vector<DisplayObject*>& out) const override;

 private:
  // What takes a release in exploration: the clue, the copy that shows the
  // star's view, the star itself (nullptr each where none).
  Clip* starView() const;
  Clip* star() const;
  int state(int star) const { return re_arr.at(size_t(star)).get<int>(); }
};

}  // namespace qm
