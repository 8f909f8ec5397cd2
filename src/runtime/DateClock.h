// Local date and time for saves and records. Game logic never reads the wall
// clock directly; tests fix the time with set().
#pragma once
#include <ctime>
#include <functional>
#include <optional>

namespace qm {

struct DateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class DateClock {
 public:
  DateTime now() const {
    if (fixed_) return *fixed_;
    if (elapsed_) return after(start_, elapsed_());
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  }
  void set(const DateTime& d) { fixed_ = d; }
  void unset() { fixed_.reset(), elapsed_ = nullptr; }
  // From now on the clock reads `start` plus `elapsedSeconds()`: a recorded
  // play and its replay then see the same dates.
  void follow(const DateTime& start, std::function<double()> elapsedSeconds) {
    fixed_.reset();
    start_ = start;
    elapsed_ = std::move(elapsedSeconds);
  }
  // `d` plus whole `seconds`, in plain calendar arithmetic.
  static DateTime after(const DateTime& d, double seconds) {
    std::tm tm{};
    tm.tm_year = d.year - 1900, tm.tm_mon = d.month - 1, tm.tm_mday = d.day;
    tm.tm_hour = d.hour, tm.tm_min = d.minute, tm.tm_sec = d.second;
    const std::time_t t = timegm(&tm) + std::time_t(seconds);
    gmtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  }

 private:
  std::optional<DateTime> fixed_;
  DateTime start_;
  std::function<double()> elapsed_;
};

}  // namespace qm
