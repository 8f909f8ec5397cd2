// Local date and time for saves and records. Game logic never reads the wall
// clock directly; tests fix the time with set().
#pragma once
#include <ctime>
#include <optional>

namespace qm {

struct DateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class DateClock {
 public:
  DateTime now() const {
    if (fixed_) return *fixed_;
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  }
  void set(const DateTime& d) { fixed_ = d; }
  void unset() { fixed_.reset(); }

 private:
  std::optional<DateTime> fixed_;
};

}  // namespace qm
