// The root of the game: the screen flow from the start screen through the
// start-up notice to the front menu and the name screen, the hand-over to a
// play, and the back key and background/foreground of the touch build.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "shell/Ctx.h"

namespace qm {

class ID;
class ExitGame;
class Ckgl;
class PlaceholderPanel;
class Main;
class Waiting;
class TipsForHouRiTan;
class SaveLoad;
class EndingsPage;
class Staff;
class Focus;

class Game {
 public:
  // Builds the root object from the "Root" symbol and starts on the start screen.
  explicit Game(Ctx& ctx);
  ~Game();

  Ctx& ctx() { return ctx_; }
  Clip* root() const { return root_.get(); }
  Clip* startScreen() const;  // MC while zt is -3
  Clip* topClip() const;
  Main* play() const { return main_.get(); }
  ExitGame* exitDialog() const { return exitGame_.get(); }
  Waiting* waiting() const { return waiting_.get(); }
  SaveLoad* saveLoad() const { return saveLoad_.get(); }
  Staff* credits() const { return staff_.get(); }
  EndingsPage* endingsPage() const { return endings_.get(); }
  Focus* focus() const { return focus_.get(); }  // keyboard and pad play

  // The notice lines of this build, joined with line breaks.
  std::string noticeText() const;
  // A message for the player on the start screen (a store moved aside...).
  void setStartMessage(const std::string& m);
  // A message about the stores over every screen (a save that failed); it
  // goes with the first press once it has been up a few seconds.
  void showStoreNotice(const std::string& m);

  // Every frame script the game's clips carry.
  static void registerFrameScripts(Ctx& ctx);

 private:
  void onRelease(Event& e);
  void onFrame();
  void onKey(Event& e);
  void onWindowClose();
  // Where nothing is open over it, the screen asks to quit on Esc: the
  // start screen, the notice, the menu and a play.
  bool asksToQuit() const;
  void onLifecycle(bool active);
  void takeScreenClip();
  bool hit(const std::string& name, bool shape = true) const;
  bool endingsZeroToTwoReached() const;
  void menuHover();
  void openSaveLoad(int mode);
  // The endings page, filled: from the menu and from the score screen.
  void openEndings();
  void logScreen();  // the debug log notes each change of screen state

  Ctx& ctx_;
  std::shared_ptr<Clip> root_;
  int debug_reset_cnt = 0;
  std::unique_ptr<ID> nameScreen_;
  std::unique_ptr<ExitGame> exitGame_;
  std::unique_ptr<Ckgl> guide_;
  std::unique_ptr<PlaceholderPanel> panel_;
  std::unique_ptr<Main> main_;
  std::unique_ptr<Waiting> waiting_;
  std::unique_ptr<TipsForHouRiTan> houRiTan_;
  std::unique_ptr<SaveLoad> saveLoad_;
  std::unique_ptr<Staff> staff_;
  std::unique_ptr<EndingsPage> endings_;  // its gallery keeps the profile card it opened
  std::string startMessage_;
  std::shared_ptr<DisplayObject> storeNotice_;
  uint64_t storeNoticeFrame_ = 0;
  double loggedZt_ = -3;
  std::unique_ptr<Focus> focus_;  // last: it leaves before the screens it points at
};

}  // namespace qm
