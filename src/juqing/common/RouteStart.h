// The route start state: what route 4 finds already done when it begins.
// The play controller's instance (made before a route is chosen) also
// carries a per-frame rule for the whole play.
#pragma once
#include <cstdint>

namespace qm {

struct Ctx;

class Special {
 public:
  // withRule: the play controller's instance, which also runs the per-frame rule.
  Special(Ctx& ctx, bool withRule = false);
  ~Special();
  // Per frame: on route 4, once room 117 is visited, the hexagram's first mark is set.
  void frame();

 private:
  Ctx& ctx_;
  uint64_t frameId_ = 0;
};

}  // namespace qm
