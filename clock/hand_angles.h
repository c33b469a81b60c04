#pragma once

#include "clock/instant.h"

namespace lunacron {

// The value of pi for the hands, as written; the full turn is twice it.
inline constexpr double kHandPi = 3.14159265358979;

// Radians, clockwise from 12 o'clock.
struct HandAngles {
  double year = 0;   // (0, 2pi]: day of the year / DaysInYear, in whole days
  double month = 0;  // (0, 2pi]: day of the month / DaysInMonth, in whole days
  double day = 0;    // [0, 2pi): fraction of the day, continuous
};

HandAngles HandAnglesAt(Instant now);

}  // namespace lunacron
