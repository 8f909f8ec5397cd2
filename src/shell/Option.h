// The options dialog of a play: back, save, load, music and sound
// switches, step-by-step walking, beginner tips, larger and high-contrast
// text, and leaving the play; 更多 opens the second page (OptionMore).
#pragma once
#include <functional>
#include <memory>

#include "shell/CheckBox.h"
#include "shell/OptionMore.h"
#include "shell/Overlay.h"

namespace qm {

class ExitGame;

class Option : public Overlay {
 public:
  // Hooks into parts of the game that come later; each may be empty.
  struct Hooks {
    std::function<bool()> atCardTable;     // the card game is between its start and end
    std::function<void(int)> openSaveLoad;  // sl_mode 1 save, 2 load
    std::function<void()> openExitDialog;   // the exit dialog on its first face
  };
  Option(Ctx& ctx, Hooks hooks);
  ~Option() override;
  // At start-up: the music and effects volumes the switches wrote into the
  // profile (`muisc`, `sound`); the other switches are read where they act.
  static void restoreVolumes(Ctx& ctx);

 private:
  void onRelease(Event& e) override;
  void resume();
  Hooks hooks_;
  std::unique_ptr<CheckBox> music_, sound_, path_, tips_, large_, contrast_;
  std::unique_ptr<OptionMore> more_;  // the second page, while it is open
};

}  // namespace qm
