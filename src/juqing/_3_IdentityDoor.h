// Scene 3: the identity check at a door with a card lock (lock state 6).
// The hint button starts it; a party member whose route letter matches the
// door's card opens it and passes through.
#pragma once
#include <string>
#include <vector>

#include "juqing/Plot.h"

namespace qm {

class _3_IdentityDoor : public Plot {
 public:
  explicit _3_IdentityDoor(Ctx& ctx);
  std::vector<std::string> id_arr;  // "" then the letters of the options offered

 protected:
  void triggers(double x, double y) override;

 private:
  static const ModuleRow kModuleRows[];
  static const JumpRow kJumpRows[];
  std::string doorLetter() const;
  int jump_1();
  int jump_2();
  void module_1();
  void module_2();
  void module_3();
};

}  // namespace qm
