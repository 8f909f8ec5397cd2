// The new-objective badge: "有新任务!" at the top left until it is clicked
// (the map opens), the play ends or the map screen opens.
#pragma once
#include <memory>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;

class NewMission {
 public:
  explicit NewMission(Ctx& ctx);
  ~NewMission();
  // Per frame (called by the objective).
  void frame();
  bool gone() const { return !clip_ || !clip_->parent(); }

 private:
  void remove();
  Ctx& ctx_;
  std::shared_ptr<Clip> clip_;
  uint64_t release_ = 0;
};

}  // namespace qm
