// A real play for the puzzle tests: stand in a view, open a close-up from
// its second copy, press keys inside it, all by pointer events on the play
// screen so the controller's dispatch decides who gets the release.
#pragma once
#include <string>

#include "miti/Miti.h"
#include "tests/item/ItemPlay.h"
#include "world/Door.h"

namespace qm::test {

struct MitiPlay : ItemPlay {
  explicit MitiPlay(bool debug = true) : ItemPlay(debug) {}

  Miti& miti(int i) { return *ctx().play->miti()[size_t(i)]; }
  int doorState(int side) { return ctx().play->door().d[size_t(side)].state; }
  void setDoorPairForTest(int a, int b, int state) {
    ctx().play->door().d[size_t(a)].state = state;
    ctx().play->door().d[size_t(b)].state = state;
  }
  // The centre of an object of the camera layer in stage units.
  static Point centre(DisplayObject* o) {
    Rect b = o->getBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
  }
  void pressRelease(Point p) {
    host.stage.pointerPress(p.x, p.y);
    host.stage.pointerRelease(p.x, p.y);
    host.frame();
  }
  // A click on the middle of a camera layer clip (a second copy, a clue).
  void clickLayer(const std::string& path) {
    Clip* c = layerClip(path);
    ASSERT_TRUE(c) << path << " is not in room " << ctx().room.room << " view " << ctx().room.cam;
    pressRelease(centre(c));
  }
  // A click on the middle of a child of puzzle n's open close-up ("b3", "clear").
  void clickKey(int n, const std::string& key) {
    Clip* panel = layerClip("m" + std::to_string(n));
    ASSERT_TRUE(panel && panel->visible) << "close-up " << n << " is not open";
    DisplayObject* k = panel->find(key);
    ASSERT_TRUE(k) << "close-up " << n << " has no " << key;
    pressRelease(centre(k));
  }
  // A release in the view outside every panel (the view's top left corner).
  void clickViewCorner() {
    Clip* v = ctx().play->room().viewClip();
    pressRelease({v->x + 8, v->y + 40});
  }
  bool closeUpOpen(int n) { return Miti::openCloseUp(ctx()) == n && ctx().main.zt == 4; }
};

}  // namespace qm::test
