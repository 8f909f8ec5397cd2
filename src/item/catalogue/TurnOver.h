// Things the item view turns over with a click on their picture: the paper
// note, the two bricks and the red shoe (whose heel comes off later).
#pragma once
#include "item/Item.h"

namespace qm {

class _17_Paper final : public Item {
 public:
  explicit _17_Paper(Ctx& ctx);
  void special(double x, double y) override;
};

class Brick : public Item {
 public:
  Brick(Ctx& ctx, int index);
  void special(double x, double y) override;

 protected:
  virtual void turnedToBack(Clip& state) {}
};

// The brick with puzzle 17's clue on its back.
class _79_Brick final : public Brick {
 public:
  explicit _79_Brick(Ctx& ctx);

 protected:
  void turnedToBack(Clip& state) override;
};

class _80_Brick final : public Brick { public: explicit _80_Brick(Ctx& ctx); };

class _19_Heel final : public Item {
 public:
  explicit _19_Heel(Ctx& ctx);
  void special(double x, double y) override;
  // Story scene 4 has played its module 5: the heel may come off.
  bool heelLoose() const;
};

}  // namespace qm
