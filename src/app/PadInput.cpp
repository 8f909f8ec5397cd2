/*
 * Turns SDL game controller events into the key names the Stage takes. Events go through handle(),
 * which passes buttons straight on and makes presses out of the analogue triggers and left stick
 * by remembering their last state. A stick held still sends no new events, so tick() adds the
 * repeats, using the direction and due time that handle() left behind.
 */
#include "app/PadInput.h"

#include "runtime/Stage.h"

namespace qm {

namespace {
constexpr int kDeadZone = 16000;        // of 32767: the stick counts past half way
constexpr int kReleaseZone = 10000;     // and is let go back inside this
constexpr uint32_t kFirstRepeatMs = 380;
constexpr uint32_t kRepeatMs = 140;

// Two thresholds keep a stick near the edge from flickering between pushed and released. From
// rest, 17000 gives 1; falling back to 12000 keeps that 1 and 9000 gives 0, while 12000 from rest
// stays 0.
int axisDirection(int value, int was) {
  if (value > kDeadZone) return 1;
  if (value < -kDeadZone) return -1;
  if (was != 0 && (value > kReleaseZone || value < -kReleaseZone)) return was;
  return 0;
}
}  // namespace

const char* padKeyName(int b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return "enter";
    case SDL_CONTROLLER_BUTTON_B: return "back";
    case SDL_CONTROLLER_BUTTON_X: return "space";
    case SDL_CONTROLLER_BUTTON_Y: return "tab";
    case SDL_CONTROLLER_BUTTON_BACK: return "backtab";
    case SDL_CONTROLLER_BUTTON_START: return "menu";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "right";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "pageup";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "pagedown";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "hint";  // pressing the right stick: the hint book
    default: return nullptr;
  }
}

PadInput::PadInput() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  // pads already plugged in arrive as SDL_CONTROLLERDEVICEADDED too
}

PadInput::~PadInput() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool PadInput::handle(const SDL_Event& e, Stage& stage) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // On arrival `which` is a device index, on removal an instance id. Storing the pad under its
      // instance id lets the removal case find it.
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
        pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const char* k = padKeyName(e.cbutton.button)) {
        if (e.type == SDL_CONTROLLERBUTTONDOWN) stage.key(k);
        else stage.keyUp(k);
      }
      return true;
    case SDL_CONTROLLERAXISMOTION: {
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        // a trigger pulled past half way is the skip key held
        bool& held = e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? leftTrigger_ : rightTrigger_;
        // Thresholds as for the stick: 16500 presses, 12000 stays held, 9000 lets go. A key is
        // sent only when the state flips, not for each motion event.
        const bool now = e.caxis.value > (held ? kReleaseZone : kDeadZone);
        if (now != held) {
          held = now;
          if (now) stage.key("skip");
          else stage.keyUp("skip");
        }
        return true;
      }
      if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return true;
      const bool horizontal = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX;
      int& was = horizontal ? stickX_ : stickY_;
      const int now = axisDirection(e.caxis.value, was);
      if (now == was) return true;
      was = now;
      if (now != 0) {
        stage.key(horizontal ? (now > 0 ? "right" : "left") : (now > 0 ? "down" : "up"));
        // One due time serves both axes, so pushing the second axis while the first is out starts
        // the longer wait again.
        nextRepeat_ = SDL_GetTicks() + kFirstRepeatMs;
      }
      repeating_ = stickX_ != 0 || stickY_ != 0;
      return true;
    }
    default: return false;
  }
}

void PadInput::tick(Stage& stage, uint32_t nowMs) {
  // nowMs must come from the same clock as SDL_GetTicks(), which set the first due time.
  if (!repeating_ || nowMs < nextRepeat_) return;
  // Counted from now, not from the missed due time, so a late tick sends one key and no burst.
  nextRepeat_ = nowMs + kRepeatMs;
  // the stronger lean wins when both axes are out
  if (stickX_ != 0) stage.key(stickX_ > 0 ? "right" : "left");
  else if (stickY_ != 0) stage.key(stickY_ > 0 ? "down" : "up");
}

}  // namespace qm
