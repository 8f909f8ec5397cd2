// What a Door needs from the rest of the game. The play controller (or a
// test) implements it; the Door keeps a reference and never owns it. All
// calls come from the game's one thread, during a pointer release, a story
// line or an automatic walk.
#pragma once
#include <string>

namespace qm {

class DoorHost {
 public:
  virtual ~DoorHost() = default;

  virtual int now_item() const = 0;                         // index of the held item, -1 for none
  virtual void sub_now_item() = 0;                          // use up the held item (the bar decides whether it stays)
  virtual std::string itemName(int index) const = 0;        // an item's name for its current state
  virtual std::string cardKey(int index) const = 0;         // a key card's identity letter ("S" for 11 ... "E" for 16)
  virtual void setMessage(const std::string& richText) = 0; // replace the message line (rich text)
  virtual void clearMessage() = 0;                          // empty the message line
  virtual void f_sound(const std::string& key) = 0;         // play an effect key ("lock", "unlock")
  virtual void mapShow() = 0;                               // redraw the small map from the door table
  virtual double playState() const = 0;                     // the play state (zt of Main)
  virtual void setPlayState(double zt) = 0;                 // set the play state
  virtual bool isAutoWalk(double zt) const = 0;             // does this play state mean an automatic walk runs
  virtual void startPassage(int from, int to) = 0;          // run the passage animation from side from to side to
  virtual void turn() = 0;                                  // redraw the current view (items, puzzles, doors)
  virtual bool hasLetterClip(int k) const = 0;              // the camera layer holds letter clip "l" + k
  virtual void showLetterFrame(int k, int frame) = 0;       // show frame (1..3) of that clip; only called when it exists
};

// A host that answers for no play: nothing held, free exploration, no
// clips, every request ignored. For a door table on its own (tools, tests,
// benchmarks).
class NullDoorHost : public DoorHost {
 public:
  int now_item() const override { return -1; }
  void sub_now_item() override {}
  std::string itemName(int) const override { return {}; }
  std::string cardKey(int) const override { return {}; }
  void setMessage(const std::string&) override {}
  void clearMessage() override {}
  void f_sound(const std::string&) override {}
  void mapShow() override {}
  double playState() const override { return 1; }
  void setPlayState(double) override {}
  bool isAutoWalk(double) const override { return false; }
  void startPassage(int, int) override {}
  void turn() override {}
  bool hasLetterClip(int) const override { return false; }
  void showLetterFrame(int, int) override {}
};

}  // namespace qm
