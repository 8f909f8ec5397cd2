// The claw machine of room 26 view 3, played by releases on its buttons: the
// claw's steps, a catch dead centre, a touch off centre that only shakes the
// dolls, and the input held back while the claw moves.
#include <gtest/gtest.h>

#include <set>

#include <SDL2/SDL.h>

#include <cstdlib>

#include "miti/_4_WaWa.h"
#include "render/Renderer.h"
#include "tests/miti/MitiPlay.h"

namespace qm::test {
namespace {

struct ClawPlay : MitiPlay {
  ClawPlay() { standAt(26, 3); }
  _4_WaWa& machine() { return static_cast<_4_WaWa&>(miti(4)); }
  Clip* m4() { return layerClip("m4"); }
  Clip* claw() { return m4()->clip("jia"); }
  Clip* doll(int k) { return m4()->clip("m" + std::to_string(k)); }
  int flag(int k) { return machine().re_arr[0][size_t(k)].get<int>(); }
  void to(double x) {
    while (claw()->x < x) clickKey(4, "btn2");
    while (claw()->x > x) clickKey(4, "btn1");
  }
  // Frames until the claw is home and the play takes input again; the number of frames.
  int runDrop() {
    int n = 0;
    while (ctx().main.zt == 0 && n < 400) {
      host.frame();
      ++n;
    }
    return n;
  }
};

TEST(ClawMachine, TheArrowsStepTheClawWithinTheRail) {
  ClawPlay p;
  EXPECT_EQ(p.claw()->x, 40);
  p.clickKey(4, "btn1");  // at the left end already
  EXPECT_EQ(p.claw()->x, 40);
  p.clickKey(4, "btn2");
  EXPECT_EQ(p.claw()->x, 55);
  for (int i = 0; i < 20; ++i) p.clickKey(4, "btn2");
  EXPECT_EQ(p.claw()->x, 220);  // the last step from 205 passes 215; from 220 nothing
  p.clickKey(4, "btn1");
  EXPECT_EQ(p.claw()->x, 205);
  EXPECT_EQ(p.ctx().main.zt, 1);
}

TEST(ClawMachine, ADropDeadCentreCarriesTheDollToTheChute) {
  ClawPlay p;
  p.to(130);  // doll 2
  ASSERT_EQ(p.doll(2)->x, 130);
  p.clickKey(4, "btn3");
  EXPECT_EQ(p.ctx().main.zt, 0);
  // the claw goes down 5 a frame
  EXPECT_EQ(p.claw()->y, 5);  // the click's own frame took the first step
  p.host.frame();
  EXPECT_EQ(p.claw()->y, 10);
  // nothing reaches the play while it moves: the buttons, the turn arrow
  const int cam = p.ctx().room.cam;
  p.pressRelease(MitiPlay::centre(p.m4()->child("btn2")));
  p.pressRelease(MitiPlay::centre(p.screen()->clip("fx")->child("f1")));
  EXPECT_EQ(p.claw()->x, 130);
  EXPECT_EQ(p.ctx().room.cam, cam);
  bool rose = false;
  for (int i = 0; i < 400 && p.ctx().main.zt == 0; ++i) {
    p.host.frame();
    if (p.machine().carried() == 2 && p.claw()->y == 0) rose = true;
  }
  EXPECT_TRUE(rose);
  EXPECT_EQ(p.ctx().main.zt, 1);
  EXPECT_EQ(p.flag(2), 0);
  EXPECT_FALSE(p.doll(2)->visible);
  EXPECT_EQ(p.claw()->x, 40);
  EXPECT_EQ(p.claw()->y, 0);
  EXPECT_FALSE(p.machine().moving());
  // the doll stays gone when the view is drawn again
  p.ctx().play->room().turn();
  EXPECT_FALSE(p.doll(2)->visible);
  EXPECT_TRUE(p.doll(1)->visible);
}

TEST(ClawMachine, ADropOffCentreShakesTheDollsAndCatchesNothing) {
  ClawPlay p;
  p.to(85);  // between dolls 0 and 1, 15 from each
  double rest[7], lowest[7];
  for (int k = 0; k < 7; ++k) rest[k] = lowest[k] = p.doll(k)->y;
  p.clickKey(4, "btn3");
  for (int i = 0; i < 400 && p.ctx().main.zt == 0; ++i) {
    p.host.frame();
    for (int k = 0; k < 7; ++k) lowest[k] = std::min(lowest[k], p.doll(k)->y);
  }
  int shaken = 0;
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(p.flag(k), 1) << k;
    EXPECT_EQ(p.doll(k)->y, rest[k]) << k;  // set down where it was
    if (lowest[k] == rest[k] - 4) ++shaken;  // lifted by 2 twice
    else EXPECT_EQ(lowest[k], rest[k]) << k;
    if (k >= 2) { EXPECT_EQ(lowest[k], rest[k]) << k; }  // too far from the claw
  }
  EXPECT_GE(shaken, 1);
  EXPECT_EQ(p.machine().carried(), -1);
  EXPECT_EQ(p.ctx().main.zt, 1);
}

TEST(ClawMachine, TheLastDollIsNeverCaughtAndTheDropWaitsForTheTop) {
  ClawPlay p;
  p.to(220);
  p.doll(6)->x = 220;  // push doll 6 under the claw
  p.doll(5)->visible = false;
  p.clickKey(4, "btn3");
  p.host.frame();
  p.clickKey(4, "btn3");  // ignored: the claw is not at the top (and the play is held)
  p.runDrop();
  EXPECT_EQ(p.flag(6), 1);
  EXPECT_TRUE(p.doll(6)->visible);
  EXPECT_EQ(p.machine().carried(), -1);
}

TEST(ClawMachine, DollAnglesAreSixDistinctAnglesFromTheList) {
  ClawPlay p;
  const auto& angles = p.machine().re_arr[1];
  ASSERT_EQ(angles.size(), 6u);
  std::set<int> seen;
  for (auto& a : angles) {
    seen.insert(a.get<int>());
    EXPECT_TRUE(std::set<int>({0, 90, 180, 270, 45, -45, 135, -135}).count(a.get<int>()));
  }
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(p.doll(0)->rotation, angles[0].get<double>());
}

// On screen while it lifts: the caught doll hangs under the claw, off the heap.
TEST(ClawMachine, TheCaughtDollIsDrawnRisingWithTheClaw) {
  ClawPlay p;
  SoftwareCanvas canvas(p.host.assetsDir);
  p.host.stage.setMeasurer(&canvas.renderer());
  p.to(160);  // doll 3
  p.clickKey(4, "btn3");
  for (int i = 0; i < 400 && !(p.machine().carried() == 3 && p.claw()->y <= 80); ++i) p.host.frame();
  ASSERT_EQ(p.machine().carried(), 3);
  EXPECT_EQ(p.ctx().main.zt, 0);
  canvas.render(p.host.stage);
  p.host.stage.setMeasurer(nullptr);
  if (const char* dir = std::getenv("QM_SHOT_DIR")) canvas.savePng(std::string(dir) + "/claw_lifting.png");
  SDL_Surface* s = canvas.surface();
  auto rgb = [&](Point at) {
    const uint32_t px = static_cast<uint32_t*>(s->pixels)[size_t(at.y) * size_t(s->pitch / 4) + size_t(at.x)];
    uint8_t r, g, b;
    SDL_GetRGB(px, s->format, &r, &g, &b);
    return std::array<int, 3>{r, g, b};
  };
  // the doll's own green where it hangs, none left where it sat
  auto greenIn = [&](Rect b) {
    int n = 0;
    for (int y = int(b.y); y < int(b.y + b.h); ++y)
      for (int x = int(b.x); x < int(b.x + b.w); ++x) {
        auto c = rgb({double(x), double(y)});
        n += c[1] > 150 && c[1] > c[0] + 50;
      }
    return n;
  };
  Rect hanging = p.doll(3)->getBounds();
  EXPECT_GT(greenIn(hanging), 20);
  Point seat = p.m4()->localToGlobal({160, 232});
  EXPECT_EQ(greenIn(Rect{seat.x - 8, seat.y - 8, 16, 16}), 0);
}

}  // namespace
}  // namespace qm::test
