// The debug log: one line per thing worth knowing when a play goes wrong
// (screen changes, scenes, door passages, store problems). Silent unless a
// sink is set; `--debug` sets one that writes to stderr.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace qm {

class DebugLog {
 public:
  using Sink = std::function<void(const std::string&)>;
  using Clock = std::function<double()>;  // seconds, for the time stamp

  DebugLog() = default;
  explicit DebugLog(Sink sink, Clock clock = {}) : sink_(std::move(sink)), clock_(std::move(clock)) {}

  bool on() const { return bool(sink_); }
  // "[debug 12.345] topic: text" (the stamp when a clock is set).
  void write(std::string_view topic, std::string_view text) const;

 private:
  Sink sink_;
  Clock clock_;
};

}  // namespace qm
