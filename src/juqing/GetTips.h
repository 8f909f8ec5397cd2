// The hint controller: after every release it takes away the hint button
// of the release before and offers a new one where it applies: at an
// identity door (a release on it starts the identity check, scene 3) or at
// a puzzle with a recorded first-look monologue (scene 4 replays it).
#pragma once
#include <memory>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;

class GetTips {
 public:
  static constexpr double kX = 520, kY = 380;
  explicit GetTips(Ctx& ctx);
  ~GetTips();
  void show();
  // The hint button on screen, or nullptr (GetTips::mitiTips).
  Clip* mitiTips() const;

 private:
  void addButton();
  void watch();
  Ctx& ctx_;
  std::shared_ptr<Clip> button_;
  uint64_t frameId_ = 0;
};

}  // namespace qm
