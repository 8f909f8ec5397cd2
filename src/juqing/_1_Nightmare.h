// Scene 1, routes 3 and 5: the nightmares. On route 3 the mocking voices
// in the tiled toilet of the Azure Dragon room; on route 5 the crying child.
#pragma once
#include "juqing/Plot.h"

namespace qm {

class _1_Nightmare : public Plot {
 public:
  explicit _1_Nightmare(Ctx& ctx);

 protected:
  void triggers(double x, double y) override;
  void module(int m) override;

 private:
  void module_3();
  void module_9();
  void module_10();

  // route 5: the crying in the south corridor and in the sewer
  int route5Module() const;
  void module_5();
  void module_7();
  void module_8();
};

}  // namespace qm
