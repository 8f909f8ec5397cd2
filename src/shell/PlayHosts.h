// What the door and room objects ask of the play, answered from the play
// controller's objects.
#pragma once
#include "world/DoorHost.h"
#include "world/Room.h"

namespace qm {

class Main;
struct Ctx;

// Holds two references and nothing else, so Ctx and Main must outlive it.
class PlayDoorHost : public DoorHost {
 public:
  // Only binds the references and calls nothing on Main, so the host can be made before Main's
  // other objects exist.
  PlayDoorHost(Ctx& ctx, Main& main) : ctx_(ctx), main_(main) {}
  int now_item() const override;
  void sub_now_item() override;
  std::string itemName(int index) const override;
  std::string cardKey(int index) const override;
  void setMessage(const std::string& richText) override;
  void clearMessage() override;
  void f_sound(const std::string& key) override;
  void mapShow() override;
  double playState() const override;
  void setPlayState(double zt) override;
  // Judges the state passed in, not the current one; only exactly 3 counts, so 3.5 gives false.
  bool isAutoWalk(double zt) const override { return zt == 3; }
  void startPassage(int from, int to) override;
  void turn() override;
  bool hasLetterClip(int k) const override;
  void showLetterFrame(int k, int frame) override;

 private:
  Clip* letterClip(int k) const;
  Ctx& ctx_;
  Main& main_;
};

// Works like PlayDoorHost, but for the room: the same two references and the same lifetime rule.
class PlayRoomHost : public RoomHost {
 public:
  PlayRoomHost(Ctx& ctx, Main& main) : ctx_(ctx), main_(main) {}
  void refreshPuzzles() override;
  void roomChangeStamina() override;
  bool loading() const override;
  void showChange() override;
  void markVisited(int room) override;
  void showItems() override;
  void showLetters() override;

 private:
  Ctx& ctx_;
  Main& main_;
};

}  // namespace qm
