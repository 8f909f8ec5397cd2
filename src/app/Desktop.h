#pragma once
#include "app/Options.h"

namespace qm {
// Opens the window and plays until the player quits. Returns the exit code.
int runDesktop(const Options& opt);
// Runs a headless session (script optional). Returns the exit code.
int runHeadless(const Options& opt);
}  // namespace qm
