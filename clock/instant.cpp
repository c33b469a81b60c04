/*
 * Converts between calendar dates, day numbers and instants, and reads date texts. Dates pass
 * through whole days: DaysFromCivil and CivilFromDays count from 1970, and their callers shift
 * that by kEpochFromUnix. MakeInstant adds the time of day as a fraction and SplitInstant recovers
 * it.
 */
#include "clock/instant.h"

#include <charconv>
#include <cmath>

namespace lunacron {
namespace {

// Days from 1970-01-01 (H. Hinnant, "chrono-Compatible Low-Level Date Algorithms").
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, so January and February belong to the year before and the leap
  // day comes last.
  y -= m <= 2;
  // Taking off 399 makes the division round down for negative years: year -1 falls in era -1, not
  // 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

constexpr CivilDate CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Leap days are taken out before dividing by 365: day 1460, a leap day, gives 1459 / 365 = 3,
  // not 4.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

constexpr std::int64_t kEpochFromUnix = DaysFromCivil(1899, 12, 30);
constexpr double kSecondsPerDay = 86400.0;

bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, int& value) {
  if (at + digits > text.size()) return false;
  const char* first = text.data() + at;
  const char* last = first + digits;
  // from_chars alone would take a minus sign or stop early at a letter, so each character must be
  // a digit.
  for (const char* p = first; p != last; ++p) {
    if (*p < '0' || *p > '9') return false;
  }
  return std::from_chars(first, last, value).ec == std::errc{};
}

}  // namespace

std::int32_t DayNumber(const CivilDate& date) {
  return static_cast<std::int32_t>(
      DaysFromCivil(date.year, static_cast<unsigned>(date.month), static_cast<unsigned>(date.day)) -
      kEpochFromUnix);
}

CivilDate DateOfDayNumber(std::int32_t dayNumber) { return CivilFromDays(dayNumber + kEpochFromUnix); }

bool IsValidDate(int year, int month, int day) {
  // The month is checked first, as DayNumber needs one from 1 to 12.
  if (month < 1 || month > 12 || day < 1) return false;
  const int next = month == 12 ? DayNumber({year + 1, 1, 1}) : DayNumber({year, month + 1, 1});
  return day <= next - DayNumber({year, month, 1});
}

Instant MakeInstant(const LocalDateTime& t) {
  const double seconds = t.hour * 3600.0 + t.minute * 60.0 + t.second;
  return DayNumber({t.year, t.month, t.day}) + seconds / kSecondsPerDay;
}

std::int32_t DayOf(Instant instant) { return static_cast<std::int32_t>(std::floor(instant)); }

LocalDateTime SplitInstant(Instant instant) {
  // Rounding before the split lets it carry: 23:59:59.9 becomes midnight of the next day.
  const auto totalSeconds = static_cast<std::int64_t>(std::nearbyint(instant * kSecondsPerDay));
  std::int64_t day = totalSeconds / 86400;
  std::int64_t second = totalSeconds % 86400;
  // Division truncates toward zero, so an instant before day 0 borrows a day: -0.25 gives -21600
  // seconds, then day -1 at 18:00.
  if (second < 0) {
    second += 86400;
    --day;
  }
  const CivilDate date = DateOfDayNumber(static_cast<std::int32_t>(day));
  const int s = static_cast<int>(second);
  return {date.year, date.month, date.day, s / 3600, s / 60 % 60, s % 60};
}

int HourOf(Instant instant) { return SplitInstant(instant).hour; }

std::optional<Instant> ParseLocalDateTime(std::string_view text) {
  LocalDateTime t;
  // The length is settled first, so the fixed positions below lie inside the text.
  if (text.size() != 16 && text.size() != 19) return std::nullopt;
  if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':') return std::nullopt;
  if (!ReadNumber(text, 0, 4, t.year) || !ReadNumber(text, 5, 2, t.month) || !ReadNumber(text, 8, 2, t.day) ||
      !ReadNumber(text, 11, 2, t.hour) || !ReadNumber(text, 14, 2, t.minute)) {
    return std::nullopt;
  }
  if (text.size() == 19 && (text[16] != ':' || !ReadNumber(text, 17, 2, t.second))) return std::nullopt;
  if (!IsValidDate(t.year, t.month, t.day) || t.hour > 23 || t.minute > 59 || t.second > 59) {
    return std::nullopt;
  }
  return MakeInstant(t);
}

}  // namespace lunacron
