// The save/load screen: 18 slot buttons (room title, date and time, route
// letter, a thumbnail of the view and the play time), a question before a
// save or a load, a two-page help, and the back button. Opened in save mode
// (ctx.slf.sl_mode 1) from the options dialog, in load mode from there, the
// front menu or the endings page. Slot 1 is the autosave's: it is never
// offered for saving, but loads like any other. A slot that does not read
// whole is shown damaged and refused.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "runtime/Clip.h"
#include "world/RoomTables.h"

namespace qm {

struct Ctx;

class SaveLoad {
 public:
  struct Hooks {
    std::function<void()> newPlay;      // a fresh play controller (its waiting screen up) to load into
    std::function<void()> openOptions;  // back to the options dialog (during a play)
  };
  static constexpr int kSlots = 18;
  SaveLoad(Ctx& ctx, Hooks hooks);
  ~SaveLoad();
  bool shown() const { return open_; }
  Clip* clip() const { return clip_.get(); }
  // What slot i's button shows: empty, a play, or damaged (why holds the reason).
  enum class SlotState { Empty, Saved, Damaged };
  SlotState slotState(int i, std::string* why = nullptr) const;
  // What the player reads when a save into slot i did not reach the disk
  // (`why`: the store's reason); the slot is as the file holds it again.
  static std::string saveFailedText(Ctx& ctx, int i, const std::string& why);

 private:
  void showSlot(int i);
  void onRelease();
  void onFrame();
  void close();
  void confirm();
  void message(const std::string& s, bool good = false);  // the status line
  bool on(DisplayObject* o) const;
  Clip* slotButton(int i) const;
  Clip* tips() const;

  Ctx& ctx_;
  Hooks hooks_;
  std::shared_ptr<Clip> clip_;
  std::weak_ptr<Clip> parent_;
  RoomTables tables_;
  ListenerId releaseId_ = 0, frameId_ = 0;
  bool duringPlay_ = false;
  bool open_ = false;
  int zt = 0;  // 0 until the first release has been swallowed
};

}  // namespace qm
