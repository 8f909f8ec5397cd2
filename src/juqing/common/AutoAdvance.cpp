/*
 * Times a standing line from a stored start, where a negative start means that nothing is being
 * timed.
 */
#include "juqing/common/AutoAdvance.h"

#include "shell/Ctx.h"
#include "shell/HistoryPanel.h"
#include "shell/Main.h"
#include "shell/ReadingPrefs.h"

namespace qm {

bool AutoAdvance::due(bool choice) {
  const double now = ctx_.stage.nowMs();
  const bool held = ctx_.play && ctx_.play->historyPanel().shown();
  if (ctx_.plot.zt != 1 || choice || held || !ReadingPrefs::autoAdvance(ctx_.sl.s0())) {
    stoodSinceMs_ = -1;
    return false;
  }
  if (stoodSinceMs_ < 0) stoodSinceMs_ = now;
  if (now - stoodSinceMs_ < ReadingPrefs::delaySeconds(ctx_.sl.s0()) * 1000) return false;
  // Cleared so that the next line gets a full delay of its own.
  stoodSinceMs_ = -1;
  return true;
}

}  // namespace qm
