// The autosave: at the normal end of a story scene the play is saved into
// slot 1 and a small badge slides in from the left, stays and fades out
// (ticks of 10 ms: five to slide in, 80 to stay, 10 to fade). Installed as
// the story player's saver in the set-up of every play. The scene end has
// already left out scenes that end with the item view open or without an
// autosave ("不自动存档"). A save while the badge shows keeps that one
// badge and starts its stay again.
#pragma once
#include <memory>
#include <vector>

#include "juqing/StoryFields.h"
#include "runtime/Clip.h"
#include "runtime/Timer.h"

namespace qm {

struct Ctx;

class AutoSave : public PlotSaver {
 public:
  explicit AutoSave(Ctx& ctx) : ctx_(ctx) {}
  ~AutoSave() override;
  void autoSave() override;
  // Badges still on screen (at most one).
  int badges() const;

 private:
  struct Badge {
    std::shared_ptr<Clip> clip;
    std::shared_ptr<Timer> timer;
    int t = 0;
    bool shown = false, done = false;
  };
  void tick(Badge& b);
  void remove(Badge& b);
  Ctx& ctx_;
  std::vector<std::unique_ptr<Badge>> badges_;
};

}  // namespace qm
