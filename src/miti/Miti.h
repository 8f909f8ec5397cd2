// A puzzle of the play: the record every puzzle shares, the call protocol's
// common step (getMiti), the close-up rules and the common ways a puzzle
// reports progress. The puzzle list holds 35 of them, index = position.
//
// Its clips are children of the camera layer of the view on show:
// "m" + N the main clip (a close-up panel placed hidden, or the object
// itself), "s_m" + N the second copy in the room view that opens the
// close-up, "t_m" + N a third clip (a clue, a socket, a trigger). A puzzle
// placed in several views works on whichever copies the current view holds.
//
// Only zt, re and re_arr are saved; codes drawn at random therefore live
// there, and an attempt in progress lives in the subclass's private fields.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;
class Greeter;
class Item;
class Wpl;

class Miti {
 public:
  Miti(Ctx& ctx, int index);
  virtual ~Miti() = default;

  // --- hooks (the base does nothing)
  virtual void showMiti() {}                      // draw from the fields into the current view
  virtual void solve(double x, double y) {}       // a release at stage point x, y
  virtual void mouseDown(double x, double y) {}   // press feedback
  virtual void mouseMove(double x, double y) {}
  virtual bool ff_re() { return true; }           // preconditions for being solved
  virtual void f_ok() {}                          // the success effect
  // A snapshot holds no step half done: a puzzle in the middle of one
  // writes the items' `re` (one per item) as they stood before it began.
  virtual void undoneForSnapshot(nlohmann::json& itemRe) const {}
  // This puzzle's close-up is the one on show (play state 4).
  virtual bool closeUpOpen() const;

  // The clips of the current view that a release in exploration (play
  // state 1) would act on for this puzzle: the second copy while the
  // close-up step takes it; puzzles whose room clips take other releases add those.
  virtual void clickTargets(std::vector<DisplayObject*>& out) const;

  // Marks this puzzle as the one the release concerns (now_miti).
  void getMiti(const Event& release);
  // In exploration, the objects whose being a release's target marks this
  // puzzle (its shown main clip or that clip's "mc", its third clip).
  std::vector<DisplayObject*> markTargets() const;
  // The clip "prefix" + index in the current camera layer, or nullptr.
  Clip* clipOf(const std::string& prefix) const;
  Clip* mainClip() const { return clipOf("m"); }
  Clip* secondCopy() const { return clipOf("s_m"); }
  Clip* thirdClip() const { return clipOf("t_m"); }

  // Shows or hides every item at once (items lying in close-ups and
  // compartments), unless the play state is 7.
  static void showItem(Ctx& ctx);
  // The index of the puzzle whose close-up is open, -1 for none.
  static int openCloseUp(Ctx& ctx);

  int index;
  std::string name;
  double zt = 0;
  nlohmann::json re;                       // unset until the puzzle sets it
  nlohmann::json re_arr = nlohmann::json::array();
  std::vector<std::string> info;
  bool dj = false;

 protected:
  // --- the close-up (for puzzles with a second copy)
  enum class CloseUp { None, Opened, Refused, Closed };
  // One release's open/close step: in play state 1 with nothing held, a
  // release on the visible second copy opens the close-up when canOpen(),
  // else shows refusal(); while this close-up is open, a release in the view
  // outside the panel, or on its 关闭 key ("close"), closes it. Releases elsewhere change nothing.
  CloseUp closeUpStep(double x, double y);
  // In play state 1 with nothing held, the visible second copy a release on which opens (or refuses) the close-up.
  Clip* openingCopy() const;
  virtual bool canOpen() const { return zt == 0; }
  virtual std::string refusal() const { return "门锁已解除。"; }
  virtual void opened() {}   // after the panel is shown
  virtual void closed() {}   // after the panel is hidden
  // The point lies on the open panel's 关闭 key.
  bool onCloseKey(double x, double y) const;
  // The point lies in the shape of the open panel.
  bool insidePanel(double x, double y) const;
  // The first child prefix + k (k = from..to) of `parent` whose shape holds the point; -1 none.
  static int keyAt(Clip* parent, const std::string& prefix, int from, int to, double x, double y);
  // Runs `draw` on the main clip and on the second copy, those that exist.
  void eachCopy(const std::function<void(Clip&)>& draw) const;

  // --- reporting
  void say(int infoIndex) const;              // info entry on the message line (rich text)
  void sayText(const std::string& html) const;
  void clearMessage() const;
  void sound(const std::string& key) const;
  // Sets the lock state of both doors of a passage (1 unlocked, 0 locked).
  void setDoorPair(int a, int b, int state) const;
  int doorState(int side) const;
  // A wrong full-length code: "lock" and info entry 0; the caller starts a new attempt.
  void wrongCode() const;

  // --- items and the play
  Item* item(int i) const;
  Wpl* wpl() const;
  int heldItem() const;              // the current item, -1 none
  bool obtained(int i) const;        // the item has been obtained at some time
  void give(int i) const;            // obtains it, announced ("得到【…】。")
  void redrawView() const;           // the room view redrawn (doors show open)
  bool visited(int room) const;      // the map has marked the room visited
  int room() const;                  // the room being drawn (a map preview's while it draws)
  Greeter greeter() const;           // draws from the game's seeded random source

  Ctx& ctx_;
};

// A puzzle without behaviour of its own.
class MitiGeneric : public Miti {
 public:
  MitiGeneric(Ctx& ctx, int index);
};

}  // namespace qm
