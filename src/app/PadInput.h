// Game controllers (SDL's game controller API) as the keys of keyboard
// play: A enter, B back, X holds the hotspot outlines (space), the cross
// and the left stick the arrows, the shoulders the bar's pages, Start the
// menu key, Back Shift+Tab. The stick repeats while held, like a key.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <map>

namespace qm {

class Stage;

class PadInput {
 public:
  PadInput();
  ~PadInput();
  // One event from the queue; true when it was a pad's.
  bool handle(const SDL_Event& e, Stage& stage);
  // Once per tick: the stick's repeats.
  void tick(Stage& stage, uint32_t nowMs);

 private:
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  int stickX_ = 0, stickY_ = 0;  // -1, 0, 1 per axis
  bool leftTrigger_ = false, rightTrigger_ = false;  // pulled: the skip key
  uint32_t nextRepeat_ = 0;
  bool repeating_ = false;
};

// The key name of a controller button, nullptr for one that means nothing.
const char* padKeyName(int button);

}  // namespace qm
