// The talismans posted on doors (puzzle 11): each room group's talisman
// carries one of six Nayin terms, which the route's story names its branches
// after. The close-up opens from the talisman on the door. A talisman whose
// term names an ending warns of danger; the others say they are of no use.
#pragma once
#include "miti/Miti.h"

namespace qm {

class _11_Nayin_zf : public Miti {
 public:
  struct Group {
    const char* term;
    int rooms[3];  // 0 ends a shorter list
  };
  static constexpr Group kGroups[] = {{"钗钏金", {115, 116, 0}}, {"桑柘木", {126, 157, 0}},
                                      {"天河水", {133, 136, 138}}, {"大驿土", {143, 144, 0}},
                                      {"大溪水", {151, 152, 153}}, {"佛灯火", {161, 163, 0}}};

  explicit _11_Nayin_zf(Ctx& ctx);
  void showMiti() override;
  void solve(double x, double y) override;
  static int groupOf(int room);  // 1..6, 0 for a room without a talisman
  // A term that names an ending (a fatal branch) warns; the others are only
  // read, so they are left out of the outlines.
  static bool warns(int group);
  void clickTargets(std::vector<DisplayObject*>& out) const override;
};

}  // namespace qm
