// A real play for the item tests: the bar, the item view and the room on
// screen, driven by clicks where the player would click and by the item
// and inventory calls where a test needs one exact step.
#pragma once
#include <string>

#include "item/Item.h"
#include "item/Wpl.h"
#include "shell/Main.h"
#include "tests/e2e/Harness.h"
#include "world/Room.h"

namespace qm::test {

struct ItemPlay : Harness {
  explicit ItemPlay(bool debug = true) : Harness(memoryHost(false, false, debug)) { startPlay(); }

  Wpl& wpl() { return ctx().play->wpl(); }
  Item& item(int i) { return *ctx().play->items()[size_t(i)]; }
  std::string tt() { return screen()->text("tt")->text(); }
  Clip* view() { return screen()->clip("ck"); }
  bool viewOpen() { return view()->currentFrame() == 2; }
  // The sound asset last played ("S_on" for the key "on").
  std::string lastSound() { return host.recorder->requests.empty() ? "" : host.recorder->requests.back().asset; }
  Clip* slot(int k) { return screen()->clip("wpl")->clip("mc" + std::to_string(k)); }

  // The bar's double-click window closes.
  void idle() { host.stage.runTimersFor(400); }
  // A click on slot k of the page on show, then the window closes.
  void clickSlot(int k) {
    click("wpl/mc" + std::to_string(k) + "/gezi");
    idle();
  }
  // Shows the page of the item's place and double clicks its slot.
  void openView(int i) {
    const int q = wpl().placeOf(i);
    ASSERT_GE(q, 0) << "item " << i << " is not in the bar";
    wpl().showItem(q / Wpl::gz_total + 1);
    idle();
    click("wpl/mc" + std::to_string(q % Wpl::gz_total) + "/gezi");
    click("wpl/mc" + std::to_string(q % Wpl::gz_total) + "/gezi");
    idle();
    ASSERT_TRUE(viewOpen());
    ASSERT_EQ(wpl().ck_item, i);
  }
  // With the view open on one item, selects `other` in the bar and clicks the view's picture.
  void combineInView(int viewed, int other) {
    openView(viewed);
    const int q = wpl().placeOf(other);
    ASSERT_GE(q, 0);
    wpl().showItem(q / Wpl::gz_total + 1);
    clickSlot(q % Wpl::gz_total);
    ASSERT_EQ(wpl().now_item, other);
    click("ck/mc");
  }
  // Stands in a room's view (floor left as it is: only the view matters here).
  void standAt(int room, int view) {
    ctx().room.room = room;
    ctx().room.cam = ctx().room.s_cam = view;
    ctx().play->room().turn();
    ctx().main.zt = 1;
    host.frame();
  }
  // Press and release at the middle of a camera layer clip (a door, a holder).
  void clickMiddle(const std::string& layerPath) {
    Clip* c = layerClip(layerPath);
    ASSERT_TRUE(c) << layerPath;
    Rect b = c->getBounds();
    host.stage.pointerPress(b.x + b.w / 2, b.y + b.h / 2);
    host.stage.pointerRelease(b.x + b.w / 2, b.y + b.h / 2);
  }
  // The clip of the camera layer at a slash path, or nullptr.
  Clip* layerClip(const std::string& path) {
    Clip* layer = ctx().play->room().cameraLayer();
    DisplayObject* o = layer ? layer->find(path) : nullptr;
    return o ? o->asClip() : nullptr;
  }
};

}  // namespace qm::test
