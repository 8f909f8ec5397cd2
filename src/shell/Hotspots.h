// Show all hotspots: while the player holds Space (or the eye button of the
// play screen) in exploration, everything in the view that a release would
// act on is outlined in brass. The set is asked of the same tests the
// release dispatch makes (Room::turnSpots and doorSideOf, Door::takesClick,
// Item::pickArea and pickUp, Miti::clickTargets), never kept as a list.
#pragma once
#include <memory>
#include <vector>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;

struct Hotspot {
  DisplayObject* clip;  // the object a release acts on
  Rect box;             // where, in stage units
};

// The things a release would act on now; empty outside exploration (play
// state 1 without a scene or choice) and while an item is held.
std::vector<Hotspot> releaseTargets(Ctx& ctx);

// The outlines and the play screen's eye button that shows them.
class HotspotOutlines {
 public:
  explicit HotspotOutlines(Ctx& ctx);
  ~HotspotOutlines();
  // Held (Space or the button) or let go.
  void hold(bool on);
  bool held() const { return held_; }
  // Per frame: puts the button on a play screen that lacks it, fades the
  // outlines in and follows the view while held.
  void frame();
  // A press on the eye button holds the outlines until the release.
  void press(const Event& e);
  void release();
  // The outline layer while it is up (tests and screenshots read it).
  Clip* layer() const { return layer_.get(); }
  static constexpr const char* kButton = "b_hotspots";

 private:
  void build();
  void drop();

  Ctx& ctx_;
  std::shared_ptr<Clip> layer_;
  bool held_ = false, byButton_ = false;
  int shownFrames_ = 0;
  int builtRoom_ = -1, builtCam_ = -1;
  double builtZt_ = -1;
};

// Four stretched edges and four corners of `prefix` (Outline or Focus)
// round `box`, added to `into`.
void addFrame(Stage& stage, Clip& into, const std::string& prefix, Rect box);

}  // namespace qm
