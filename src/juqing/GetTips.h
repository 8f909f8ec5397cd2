// The hint controller: after every release it takes away the button of the
// release before and offers a new one where it applies: at an identity door
// the 身份验证 button (a release on it starts the identity check, scene 3),
// at a puzzle with a recorded first-look monologue the 提示 button (scene 4
// replays it). It also offers the solve-for-me button (scene 6) for one
// release. The play's graded hints are the hint book's (HintBook).
#pragma once
#include <memory>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;

class GetTips {
 public:
  static constexpr double kX = 520, kY = 380;
  // The identity check's button stays up while the player stands at the door,
  // so it keeps clear of the turning arrows and the clues drawn low in the
  // view: top right, under the view's rim; the wider 身份验证 plate keeps the
  // hint button's right edge, inside the view.
  static constexpr double kIdX = 488, kIdY = 62;
  static constexpr double kDjX = 30, kDjY = 380;
  explicit GetTips(Ctx& ctx);
  ~GetTips();
  void show();
  // The 提示 or 身份验证 button on screen, or nullptr (GetTips::mitiTips).
  Clip* mitiTips() const;
  // The solve-for-me button on screen, or nullptr (GetTips::djTips).
  Clip* djTips() const;

 private:
  void addButton(const char* symbol);  // MitiTips or IdCheckTips, in the same place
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
