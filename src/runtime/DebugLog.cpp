/*
 * Builds one tagged line, with a millisecond stamp if a clock is set, and hands it to the sink.
 */
#include "runtime/DebugLog.h"

#include <cstdio>

namespace qm {

void DebugLog::write(std::string_view topic, std::string_view text) const {
  if (!sink_) return;
  std::string line = "[debug";
  if (clock_) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, " %.3f", clock_());
    line += stamp;
  }
  line += "] ";
  line += topic;
  line += ": ";
  line += text;
  sink_(line);
}

}  // namespace qm
