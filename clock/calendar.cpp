/*
 * Gives year and month lengths; a month is the gap between two day numbers, so February needs no
 * special case.
 */
#include "clock/calendar.h"

#include "clock/instant.h"

namespace lunacron {

std::int32_t DaysInYear(int year) { return year % 4 == 0 ? 366 : 365; }

std::int32_t DaysInMonth(int year, int month) {
  const std::int32_t first = DayNumber({year, month, 1});
  const std::int32_t next = month == 12 ? DayNumber({year + 1, 1, 1}) : DayNumber({year, month + 1, 1});
  return next - first;
}

}  // namespace lunacron
