// A story scene: the record every scene shares and the hooks its own class
// overrides. The scene list holds 71 of them, index = position. The play
// controller offers every release to every scene (f_plot) twice, and the
// current scene advances its script with playPlot.
#pragma once
#include <vector>

#include <nlohmann/json.hpp>

namespace qm {

struct Ctx;

class Plot {
 public:
  Plot(Ctx& ctx, int index);
  virtual ~Plot() = default;

  // --- hooks (the base does nothing)
  virtual void f_plot(double x, double y) {}        // test the triggers; may start the scene
  virtual void playPlot(double x, double y) {}      // the next line of the script
  virtual void setValue() {}                        // values set when the scene starts
  virtual void s_mouseClick(double x, double y) {}  // a release while a choice is shown
  virtual bool lineIsChoice() const { return false; }  // the current line is a choice

  int index;
  std::vector<int> done;  // how often each module has run
  nlohmann::json re;

 protected:
  Ctx& ctx_;
};

// A scene reserved for later content: one module, a trigger that never holds.
class JuqingGeneric : public Plot {
 public:
  JuqingGeneric(Ctx& ctx, int index);
};

}  // namespace qm
