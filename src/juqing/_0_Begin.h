// Scene 0: the opening, the photo wall with the route choice, and the
// openings of the routes. It starts at construction in a new play.
#pragma once
#include <array>
#include <string>

#include "juqing/Plot.h"

namespace qm {

class _0_Begin : public Plot {
 public:
  static constexpr int kModules = 15;
  _0_Begin(Ctx& ctx);
  // The place label of route k's photo (1..6).
  static const std::array<std::string, 7> dd;
  // Routes 1, 2 and 6: their photos lead to a play with no story (free exploration).
  static bool freePhoto(int route);

 protected:
  void triggers(double x, double y) override;
  void clickTargets(std::vector<DisplayObject*>& out) const override;  // the photos on the wall

 private:
  static const ModuleRow kModuleRows[];
  static const JumpRow kJumpRows[];
  bool skipOpening() const;
  int jump_8();
  int jump_9();
  int jump_11();
  void module_1();
  void module_2();
  void module_3();
  void module_4();
  void module_5();
  void module_6();
  void module_7();
  void module_8();
  void module_9();
  void module_10();
  void module_11();
};

}  // namespace qm
