// The objective: the current objective row, whether the map has shown it,
// and the one last announced. A scene's end sets it (f_newAim); every frame
// in free exploration a change is announced with the new-objective badge.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace qm {

struct Ctx;
class NewMission;

struct AimRow {
  std::string title;
  std::string description;
  std::vector<int> floors;  // empty: no floor of its own
  int room = 0;             // 0: no room marked
};

class Aim {
 public:
  Aim();
  ~Aim();
  // A new play: objective 2, or none in the post-story chapter (gameMode 2).
  void init(int gameMode);
  // The objective after scene `plot` ended on `module`.
  void f_newAim(int plot, int module);
  // Per frame: announces a changed objective while exploring.
  void frame(Ctx& ctx);
  static const std::vector<AimRow>& tt();

  int aim = -1;
  bool newAim = false;
  int s_aim = -1;
  std::unique_ptr<NewMission> badge;
};

}  // namespace qm
