#include "clock/hand_angles.h"

#include "clock/calendar.h"

namespace lunacron {

HandAngles HandAnglesAt(Instant now) {
  constexpr double kTurn = 2 * kHandPi;
  const std::int32_t day = DayOf(now);
  const CivilDate date = DateOfDayNumber(day);
  const std::int32_t yearBase = DayNumber({date.year, 1, 1}) - 1;
  const std::int32_t monthBase = DayNumber({date.year, date.month, 1}) - 1;
  // Multiply by the turn before dividing by the number of days.
  return {
      (day - yearBase) * kTurn / DaysInYear(date.year),
      (day - monthBase) * kTurn / DaysInMonth(date.year, date.month),
      (now - day) * kTurn,
  };
}

}  // namespace lunacron
