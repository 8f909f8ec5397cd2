// The door passage: the view clip zooms into the door side crossed,
// switches to the view behind it and zooms out of the partner door there,
// with the door, lift, window or stair sounds and the background flash.
// One passage at a time (ctx.gd.zt: 0 idle, 1 in, 2 out).
#pragma once
#include <memory>

#include "runtime/Geometry.h"
#include "runtime/Timer.h"

namespace qm {

struct Ctx;
class Room;
class Door;

class Gd {
 public:
  static constexpr double kInMs = 30;          // zoom-in tick
  static constexpr double kOutMs = 1000 / 30.0;  // zoom-out: one step per shown frame
  static constexpr double kHomeX = 0, kHomeY = 50;

  Gd(Ctx& ctx, Room& room, Door& door);
  ~Gd();
  // Runs the passage from side d1 (crossed) to d2 (its odd/even neighbour); nothing while one runs.
  void f_gd(int d1, int d2);

 private:
  void tick();
  void zoomInStep(bool flash);
  Point doorCentre(int side) const;  // in the view clip's units; the view's middle when absent
  Ctx& ctx_;
  Room& room_;
  Door& door_;
  std::shared_ptr<Timer> timer_;
  int d1_ = 0, d2_ = 0;
  double tx_ = 0, ty_ = 0;
};

// The jolt: the camera layer drops by 20 units for one tick.
class Rock {
 public:
  Rock(Ctx& ctx, double intervalMs = 35);
  ~Rock();

 private:
  Ctx& ctx_;
  std::shared_ptr<Timer> timer_;
};

}  // namespace qm
