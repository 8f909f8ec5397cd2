// A puzzle of the play: the record every puzzle shares, the call protocol's
// common step (getMiti) and the hooks its own class overrides. The puzzle
// list holds 35 of them, index = position. Its clips are children of the
// camera layer: "m" + N (main), "s_m" + N (second copy), "t_m" + N.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;

class Miti {
 public:
  Miti(Ctx& ctx, int index);
  virtual ~Miti() = default;

  // --- hooks (the base does nothing)
  virtual void showMiti() {}                      // draw from the fields into the current view
  virtual void solve(double x, double y) {}       // a release at stage point x, y
  virtual void mouseDown(double x, double y) {}
  virtual void mouseMove(double x, double y) {}
  virtual bool ff_re() { return true; }           // preconditions for being solved
  virtual void f_ok() {}                          // the success effect

  // Marks this puzzle as the one the release concerns (now_miti).
  void getMiti(const Event& release);
  // The clip "prefix" + index in the current camera layer, or nullptr.
  Clip* clipOf(const std::string& prefix) const;

  int index;
  std::string name;
  double zt = 0;
  nlohmann::json re;                       // unset until the puzzle sets it
  nlohmann::json re_arr = nlohmann::json::array();
  std::vector<std::string> info;
  bool dj = false;

 protected:
  Ctx& ctx_;
};

// A puzzle without behaviour of its own.
class MitiGeneric : public Miti {
 public:
  MitiGeneric(Ctx& ctx, int index);
};

}  // namespace qm
