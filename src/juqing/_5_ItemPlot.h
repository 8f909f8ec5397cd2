// Scene 5: food, medicine and breaks. The item view's use button on a ration
// or a pill asks who takes it; a headache at its peak and a worn-out party
// member (a break that counts against the score) start it too.
#pragma once
#include <vector>

#include "juqing/Plot.h"

namespace qm {

class _5_ItemPlot : public Plot {
 public:
  explicit _5_ItemPlot(Ctx& ctx);
  int js = -1;           // the member taking a break
  std::vector<int> arr;  // the members offered in the last choice, in option order

 protected:
  bool triggerState() const override { return true; }  // the use button works in the item view
  void triggers(double x, double y) override;
  void setValue() override;
  void choiceMissed() override;

 private:
  static const ModuleRow kModuleRows[];
  static const JumpRow kJumpRows[];
  int chosen() const;  // the member of the answer, -1 none
  std::string viewedName() const;
  void partyChoice(const char* question);
  int jump_1();
  int jump_3();
  void module_1();
  void module_2();
  void module_3();
  void module_4();
  void module_6();
  void module_31();
};

}  // namespace qm
