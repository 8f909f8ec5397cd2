// A real play standing at the dial, slot and counter puzzles: clicks on
// their clips through the play screen, and the screen rendered to check
// what a player sees (QM_SHOTS=dir also writes each shot as a PNG).
#pragma once
#include <memory>
#include <string>

#include "tests/e2e/Render.h"
#include "tests/miti/MitiPlay.h"

namespace qm::test {

struct DialsPlay : MitiPlay {
  // Clicks child `key` of puzzle n's panel `times` times.
  void clickKeyTimes(int n, const std::string& key, int times) {
    for (int i = 0; i < times; ++i) clickKey(n, key);
  }
  // A click on a child of a room object (a clip used in the room view itself).
  void clickPart(int n, const std::string& part) {
    Clip* m = layerClip("m" + std::to_string(n));
    ASSERT_TRUE(m && m->visible) << "m" << n << " is not in view";
    DisplayObject* c = m->find(part);
    ASSERT_TRUE(c) << "m" << n << " has no " << part;
    pressRelease(centre(c));
  }
  // Drags with the pointer from one stage point to another and lets go.
  void drag(Point from, Point to) {
    host.stage.pointerPress(from.x, from.y);
    host.stage.pointerMove((from.x + to.x) / 2, (from.y + to.y) / 2);
    host.stage.pointerMove(to.x, to.y);
    host.frame();
    host.stage.pointerRelease(to.x, to.y);
    host.frame();
  }
  // Picks up the item lying in holder mc1 of puzzle n's clip by clicking it.
  void pickUpFrom(int n) { clickLayer("m" + std::to_string(n) + "/mc1"); }

  // The stage rendered; the colour at a stage point (0xRRGGBB).
  uint32_t pixel(Point p) {
    render().draw();
    return render().pixel(int(p.x), int(p.y));
  }
  // Renders and keeps the screen as NAME.png when QM_SHOTS names a folder.
  void shot(const std::string& name) {
    render().draw();
    render().keep(name);
  }
  static int red(uint32_t c) { return int(c >> 16) & 0xFF; }
  static int green(uint32_t c) { return int(c >> 8) & 0xFF; }
  static int blue(uint32_t c) { return int(c) & 0xFF; }

 private:
  Render& render() {
    if (!render_) render_ = std::make_unique<Render>(host);
    return *render_;
  }
  std::unique_ptr<Render> render_;
};

}  // namespace qm::test
