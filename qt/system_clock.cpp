/*
 * Reads the real-time clock and returns local time as a day number plus the fraction of the day
 * gone by.
 */
#include "qt/system_clock.h"

#include <ctime>

namespace lunacron {

Instant SystemClock::Now() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  const Instant midnight = DayNumber({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
  const double seconds =
      local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + static_cast<double>(now.tv_nsec) / 1e9;
  // 18:00:00 is 64800 seconds, which adds 0.75.
  return midnight + seconds / 86400.0;
}

}  // namespace lunacron
