// A play put in a chosen place for the map and walking tests: a new game,
// then the room, the route, the rooms visited and the doors opened by hand.
#pragma once
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "shell/Main.h"
#include "tests/e2e/Harness.h"
#include "world/Door.h"
#include "world/Floors.h"
#include "world/Map.h"
#include "world/Room.h"

namespace qm::test {

struct MapPlay : Harness {
  MapPlay() { startPlay(); }
  Map& map() { return ctx().play->map(); }
  Door& door() { return ctx().play->door(); }
  Clip* big() { return screen()->clip("map"); }
  Clip* floorClip() { return big()->clip("mc"); }
  Clip* small() { return screen()->clip("s_map"); }

  // Stands in room r, view v, on route `route` (0 is the tutorial route).
  void place(int r, int v, int route = 3) {
    ctx().line.line_index = route;
    ctx().room.room = r;
    ctx().room.floor = floorOf(r);
    ctx().room.cam = ctx().room.s_cam = v;
    ctx().play->room().turn();
    host.frame();
  }
  void visit(std::initializer_list<int> rooms) {
    for (int r : rooms) map().room[size_t(r)] = 1;
    map().mapShow();
  }
  void setState(std::initializer_list<int> sides, int state) {
    for (int s : sides) door().d[size_t(s)].state = state;
  }
  // Press and release at a stage point.
  void clickAt(double x, double y) {
    host.stage.pointerPress(x, y);
    host.stage.pointerRelease(x, y);
  }
  // The stage point at the middle of a clip's bounds.
  Point middle(DisplayObject* o) {
    Rect b = o->getBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
  }
  void clickMiddle(DisplayObject* o) {
    Point p = middle(o);
    clickAt(p.x, p.y);
  }
  // The effect keys asked for since the last call.
  std::vector<std::string> effects() { return ctx().sounds.takeEffectKeys(); }
  bool played(const std::string& key) {
    auto e = effects();
    return std::find(e.begin(), e.end(), key) != e.end();
  }
  // Opens the big map from the small map by a double click.
  void openByDoubleClick() {
    click("s_map");
    click("s_map");
  }
};

}  // namespace qm::test
