// The hint controller: after every release it takes away the hint button
// of the release before and offers a new one where it applies: at an
// identity door (a release on it starts the identity check, scene 3) or at
// a puzzle with a recorded first-look monologue (scene 4 replays it). It
// also offers the solve-for-me button (scene 6) for one release.
#pragma once
#include <memory>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;

class GetTips {
 public:
  static constexpr double kX = 520, kY = 380;
  // The identity door's button stays up, so it keeps clear of the turning
  // arrows and the clues drawn low in the view: top right, under the view's rim.
  static constexpr double kIdX = 518, kIdY = 62;
  static constexpr double kDjX = 30, kDjY = 380;
  explicit GetTips(Ctx& ctx);
  ~GetTips();
  void show();
  // The hint button on screen, or nullptr (GetTips::mitiTips).
  Clip* mitiTips() const;
  // The solve-for-me button on screen, or nullptr (GetTips::djTips).
  Clip* djTips() const;

 private:
  void addButton();
  void addDjButton();
  // A recorded monologue stands for the current puzzle here: its module, else -1.
  int recordedHint() const;
  // The item just closed in the item view or the current puzzle may be solved for the player.
  bool offersSolve() const;
  void watch();
  // The identity door the player stands at: the one just clicked, or the
  // one clicked before while the view and its lock are unchanged; -1 none.
  int identityDoor();
  Ctx& ctx_;
  int doorRoom_ = -1, doorCam_ = -1;
  std::shared_ptr<Clip> button_;
  std::shared_ptr<Clip> dj_;
  uint64_t frameId_ = 0;
};

}  // namespace qm
