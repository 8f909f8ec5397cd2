// Scene 7, route 3: 远舟 breaks locked doors. Six presses in a row on a
// locked door of the banquet room force the first one; later a weak-looking
// door can be broken on request, and the second door broken costs him his
// shoulder.
#pragma once
#include <cstdint>

#include "juqing/Plot.h"

namespace qm {

class _7_HitTheDoor : public Plot {
 public:
  explicit _7_HitTheDoor(Ctx& ctx);
  static constexpr int re_total = 2;  // doors he can break before the shoulder gives
  int click_num = 0;                  // presses on locked doors while re is 0
  int broken() const { return re.is_number() ? int(re.get<double>()) : 0; }

 protected:
  void triggers(double x, double y) override;

 private:
  static const ModuleRow kModuleRows[];
  static const JumpRow kJumpRows[];
  int jump_3();
  int jump_4();
  // The play controller offers a release twice; a press counts once.
  uint64_t countedFrame_ = UINT64_MAX;
  int pressedDoor(double x, double y) const;  // a locked breakable door the release hits, or 0
  void breakOne();
  void module_1();
  void module_3();
  void module_4();
  void module_5();
  void module_6();
  void module_7();
  void module_8();
  void module_9();
};

}  // namespace qm
