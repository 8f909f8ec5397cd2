// The party: stamina, headache, who walks with the player and the ranks bar
// that shows them (class-wide state in ctx.plot). One per play, made by the
// play controller before the registry, so scenes created by the registry can
// use it. It also opens the profile card from the ranks bar and holds the
// story player's remaining class-wide fields (StoryFields).
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "juqing/StoryFields.h"

namespace qm {

struct Ctx;
class RenWuJianJie;

class Party {
 public:
  explicit Party(Ctx& ctx);
  ~Party();

  // Wear: stamina falls by `amount` and the headache grows by 5 for each
  // listed character (the party when the list is empty); then show_change.
  void f_change(const std::vector<int>& who = {}, double amount = 0.1);
  // A braced list, also an empty one (the party), is a list: without this
  // overload `f_change({}, 0.4)` would pick the one-character form with 0.
  void f_change(std::initializer_list<int> who, double amount = 0.1) { f_change(std::vector<int>(who), amount); }
  // The same for one character.
  void f_change(int js, double amount) { f_change(std::vector<int>{js}, amount); }
  // Redraws the headache overlay of the route character and the ranks bar.
  void show_change();
  // The first party member (by number) at stamina 20 or below; -1 none.
  int f_tired() const;
  // Characters join: the route character at the front of the party order.
  void f_addMan(const std::vector<int>& who);
  // A member leaves the party order; its party-table entry becomes `to`.
  // False when the character is not in the party order.
  bool f_subMan(int c, int to = 0);
  // Characters 1..6 whose party-table entry equals `value`, without `except`.
  std::vector<int> getRanks(int value = 1, int except = -1) const;
  // Redraws the ranks bar.
  void showRanks();

  // Stamina level 0..5 of a stamina value (0 for 0 and below).
  static int powerLevel(double power);
  // The level as rich text: form 1 "{tag}【{letter}】</font>", form 2 "{tag}{letter}</font>".
  static std::string show_powerLevel(double power, int form = 1);
  std::string show_powerLevelOf(int js, int form = 1) const;
  // Stamina rounded to one decimal (the invariant of every change).
  static double oneDecimal(double v);

  // The profile card opened from the ranks bar.
  void openProfile(int js);
  bool profileShown() const;
  void closeProfile();

  StoryFields& fields() { return story_; }

 private:
  Ctx& ctx_;
  StoryFields story_;
  std::unique_ptr<RenWuJianJie> card_;
};

}  // namespace qm
