#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lunacron {

// Local date and time as days since 30 December 1899 00:00; the fraction is
// the time of day. In the moon code the value 0 stands for "no new moon".
using Instant = double;

struct CivilDate {
  int year = 1899;  // proleptic Gregorian
  int month = 12;   // 1..12
  int day = 30;     // 1..31
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

struct LocalDateTime {
  int year = 1899;
  int month = 12;  // 1..12
  int day = 30;    // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// Days from 30 December 1899 to the date (negative before it).
std::int32_t DayNumber(const CivilDate& date);
CivilDate DateOfDayNumber(std::int32_t dayNumber);

bool IsValidDate(int year, int month, int day);

Instant MakeInstant(const LocalDateTime& time);
// The day number: the whole part rounded down.
std::int32_t DayOf(Instant instant);
// The calendar date and time, rounded to the whole second first.
LocalDateTime SplitInstant(Instant instant);
// Hour of day 0..23, rounded to the whole second first.
int HourOf(Instant instant);

// "YYYY-MM-DD HH:MM" (seconds optional); nothing on any other text.
std::optional<Instant> ParseLocalDateTime(std::string_view text);

}  // namespace lunacron
