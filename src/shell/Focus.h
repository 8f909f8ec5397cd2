// Keyboard and pad play: a lamp-lit cursor that moves between the things
// that take a click on the screen now, in reading order (Tab, Shift+Tab)
// or by direction (the arrows, a pad's stick and cross); Enter (pad A)
// clicks the thing under it with an ordinary press and release, so every
// screen works as it does with the mouse. Page Up/Down turn the item bar's
// pages; Space (pad X) holds the hotspot outlines. The back key stays the
// root's (Game::onKey). A pad's buttons reach here as those key names.
//
// What takes a click is found the way the pointer finds it: sample points
// over the stage, each hit target counted for its nearest named ancestor;
// in exploration the hotspot set (releaseTargets) joins in, and while a
// scene runs its story line (or its choices) is the one thing to click.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;
class HotspotOutlines;

class Focus {
 public:
  explicit Focus(Ctx& ctx);
  ~Focus();

  struct Target {
    DisplayObject* clip;
    Rect box;         // stage units
    double x, y;      // where a click reaches it
  };
  // The things to click on the screen now, in reading order.
  std::vector<Target> targets();
  // The thing under the cursor (nullptr before a key has moved it, or when
  // it has left the screen).
  DisplayObject* current() const { return current_.lock().get(); }
  Clip* ring() const { return ring_.get(); }
  HotspotOutlines& outlines() { return *outlines_; }
  // Whether a click at the point acts, by the same targeting as the cursor's
  // but asked at one point (the pointer's shape follows it every frame).
  bool actsAt(double x, double y);

 private:
  std::vector<Target> find();
  void onKey(const std::string& key);
  void onKeyUp(const std::string& key);
  void onFrame();
  void followPointer();
  void step(int by);                 // Tab order
  void go(double dx, double dy);     // an arrow
  void click();
  void turnPage(int by);
  void select(const Target& t);
  void drawRing();
  bool currentIn(const std::vector<Target>& all, size_t& at) const;

  Ctx& ctx_;
  std::weak_ptr<DisplayObject> current_;
  std::shared_ptr<Clip> ring_;
  Rect ringBox_;
  std::unique_ptr<HotspotOutlines> outlines_;
  std::vector<ListenerId> ids_;
  std::vector<Target> cache_;
  bool cached_ = false;
  uint64_t cacheFrame_ = 0;
  std::weak_ptr<DisplayObject> topSeen_;  // the screen on top last frame
  double clickX_ = -1, clickY_ = -1;  // our own pointer moves do not hide the cursor
};

}  // namespace qm
