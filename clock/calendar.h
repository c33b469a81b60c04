#pragma once

#include <cstdint>

namespace lunacron {

// 366 when the year is divisible by 4, else 365: no century rule (2100 has 366).
std::int32_t DaysInYear(int year);
// Days from the first of the month to the first of the next (the real calendar).
std::int32_t DaysInMonth(int year, int month);

}  // namespace lunacron
