// A game controller's buttons and left stick arrive as the keys of keyboard play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PadInput.h"
#include "runtime/Stage.h"

namespace qm {
namespace {

struct Keys {
  Keys() {
    stage.setRoot(stage.createEmptyClip());
    stage.root()->on(EventType::Key, [this](Event& e) { got.push_back(e.key); });
    stage.root()->on(EventType::KeyUp, [this](Event& e) { got.push_back("up:" + e.key); });
  }
  Stage stage{nullptr};
  std::vector<std::string> got;
};

SDL_Event axis(int which, int value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = Uint8(which);
  e.caxis.value = Sint16(value);
  return e;
}

SDL_Event button(int b, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.button = Uint8(b);
  return e;
}

TEST(PadInput, ButtonsAreTheKeysAndXHoldsTheOutlinesUntilLetGo) {
  Keys k;
  PadInput pad;
  for (int b : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                SDL_CONTROLLER_BUTTON_RIGHTSHOULDER})
    EXPECT_TRUE(pad.handle(button(b, true), k.stage));
  pad.handle(button(SDL_CONTROLLER_BUTTON_X, true), k.stage);
  pad.handle(button(SDL_CONTROLLER_BUTTON_X, false), k.stage);
  pad.handle(button(SDL_CONTROLLER_BUTTON_GUIDE, true), k.stage);  // means nothing
  EXPECT_EQ(k.got, (std::vector<std::string>{"enter", "back", "left", "pagedown", "space", "up:space"}));
  SDL_Event other{};
  other.type = SDL_MOUSEMOTION;
  EXPECT_FALSE(pad.handle(other, k.stage));
}

TEST(PadInput, TheStickStepsOncePastHalfWayAndRepeatsWhileHeld) {
  Keys k;
  PadInput pad;
  pad.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, 9000), k.stage);  // a small lean: nothing
  EXPECT_TRUE(k.got.empty());
  pad.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, 20000), k.stage);
  pad.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, 26000), k.stage);  // further the same way: no new step
  pad.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, 12000), k.stage);  // easing back but still held
  EXPECT_EQ(k.got, (std::vector<std::string>{"right"}));
  const uint32_t t0 = SDL_GetTicks();
  pad.tick(k.stage, t0 + 100);  // before the first repeat
  EXPECT_EQ(k.got.size(), 1u);
  pad.tick(k.stage, t0 + 1000);
  pad.tick(k.stage, t0 + 1010);  // too soon for the next
  pad.tick(k.stage, t0 + 1200);
  EXPECT_EQ(k.got, (std::vector<std::string>{"right", "right", "right"}));
  pad.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, 0), k.stage);  // let go: no more repeats
  pad.tick(k.stage, t0 + 5000);
  pad.handle(axis(SDL_CONTROLLER_AXIS_LEFTY, -30000), k.stage);
  EXPECT_EQ(k.got.back(), "up");
  EXPECT_EQ(k.got.size(), 4u);
}

}  // namespace
}  // namespace qm
