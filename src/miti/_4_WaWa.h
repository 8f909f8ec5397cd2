// The claw machine (puzzle 4): left, right and drop buttons move a claw over
// seven dolls. A drop runs one step per frame and blocks all other input
// (play state 0) until the claw is back at the top left; a doll caught dead
// centre rides up and falls into the prize chute.
#pragma once
#include <memory>
#include <vector>

#include "miti/Miti.h"

namespace qm {

class _4_WaWa : public Miti {
 public:
  static constexpr int kDolls = 7;
  static constexpr double kHomeX = 40, kRightX = 215, kStep = 15, kDropStep = 5, kBottom = 170;
  static constexpr double kChuteY = 300, kFall = 15;

  explicit _4_WaWa(Ctx& ctx);
  ~_4_WaWa() override;

  void showMiti() override;
  void solve(double x, double y) override;

  bool moving() const { return phase_ != Phase::Idle; }
  int carried() const { return carried_; }

 private:
  enum class Phase { Idle, Drop, Lift };
  Clip* doll(int k) const;
  Clip* claw() const;
  void frame();
  void dropStep();
  void liftStep();
  void wobbleStep();
  void moveClaw(double dx, double dy);
  void drawRope();
  void listen(bool on);

  Phase phase_ = Phase::Idle;
  int carried_ = -1;
  int wobbleTick_ = 0;
  std::vector<int> wobbling_;
  std::weak_ptr<DisplayObject> frameHost_;
  uint64_t frameId_ = 0;
};

}  // namespace qm
