// Scene 2: the tunnel passages (doors 251..262, a pair per character),
// open while the hexagram stars (puzzle 1) are lit (state 2).
#pragma once
#include "juqing/Plot.h"

namespace qm {

class _2_DreamHole : public Plot {
 public:
  explicit _2_DreamHole(Ctx& ctx);
  // The character a passage door belongs to: 251/252 character 1 ... 261/262 character 6; 0 none.
  static int characterOf(int door);
  // A passage's door clip while the stars are not lit: it only says so.
  bool idleNow(const DisplayObject& target) const override;
  int d = -1;   // the passage door that started the scene
  int js = 0;   // its character

 protected:
  void triggers(double x, double y) override;
  void setValue() override;

 private:
  bool starsLit() const;
  static const ModuleRow kModuleRows[];
  static const JumpRow kJumpRows[];
  int jump_7();
  void passage();  // the four lines that move the player through door d
  void module_7();
  void module_8();
  void module_3();
  void module_4();
  void module_5();
};

}  // namespace qm
