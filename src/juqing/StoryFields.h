// Class-wide fields of the story player that ctx.plot does not hold yet:
// the portraits on show, the one fade timer, the running effects, the tips
// boxes, the objective and the hint button. One set per play; reach it
// through story(ctx) while a play runs.
#pragma once
#include <memory>
#include <vector>

#include "juqing/common/Aim.h"
#include "runtime/Clip.h"
#include "runtime/Timer.h"

namespace qm {

struct Ctx;
class ShowText;
class Shake;
class TipsBox;

// The autosave at a scene's end; the saving work fills it in.
class PlotSaver {
 public:
  virtual ~PlotSaver() = default;
  virtual void autoSave() {}
};

struct StoryFields {
  StoryFields();
  ~StoryFields();
  static constexpr int window_total = 6;  // window portraits mc1..mc6
  std::vector<int> arr_man;               // characters shown by portrait slot, 0 an empty slot
  std::shared_ptr<Timer> _timer;          // the picture, overlay and portrait fades
  double fade = 0;                        // the fading alpha; may run past 1 (the eased end)
  bool autoSave = true;                   // false: the running scene ends without an autosave
  int susu_room = -1;                     // room reached by the last door-form "move"
  std::unique_ptr<ShowText> typing;       // the line being typed
  std::unique_ptr<Shake> shake;           // the running shake
  std::unique_ptr<PlotSaver> saver;       // autosave hook
  std::vector<std::shared_ptr<TipsBox>> mc_arr;  // TipsBox::mc_arr: every tips box of the play
  std::vector<int> line_arr;              // Line::arr, the route log
  Aim aim;                                // the objective (the map reads it)
  std::weak_ptr<Clip> mitiTips;           // GetTips::mitiTips, the hint button on screen
  int tipsIndex = -1;                     // GetTips::index, the module the hint button replays
  int tipsDoor = -1;                      // the identity door the button stands for, -1 none
  std::weak_ptr<Clip> djTips;             // GetTips::djTips, the solve-for-me button on screen
};

// The story fields of the running play (ctx.play must be set).
StoryFields& story(Ctx& ctx);

}  // namespace qm
