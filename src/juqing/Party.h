// The party's stamina and pain as the rest of the play calls them.
#pragma once

namespace qm {

struct Ctx;

class Party {
 public:
  explicit Party(Ctx& ctx) : ctx_(ctx) {}
  virtual ~Party() = default;
  // One stamina step of `amount` for character js.
  virtual void f_change(int js, double amount) {}
  // The pain overlay and the ranks bar follow the party's values.
  virtual void show_change() {}
  // Redraws the ranks bar.
  virtual void showRanks() {}
  // Opens the profile card of character js from the ranks bar.
  virtual void openProfile(int js) {}
  // True while a profile card opened from the ranks bar is shown.
  virtual bool profileShown() const { return false; }
  virtual void closeProfile() {}

 protected:
  Ctx& ctx_;
};

}  // namespace qm
