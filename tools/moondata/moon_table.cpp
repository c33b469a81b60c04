/*
 * Builds the new-moon table, going from lunation numbers to UTC instants, then to rounded local
 * hours, then to lines of text. The span of lunations is deliberately too wide, and the local year
 * of each result decides whether it stays.
 */
#include "tools/moondata/moon_table.h"

#include <cmath>
#include <cstdio>

#include "tools/moondata/new_moon.h"

namespace lunacron::moondata {
namespace {

constexpr double kUnixEpochJd = 2440587.5;  // 1970 January 1, 0h UT
constexpr double kSecondsPerDay = 86400.0;
constexpr double kJdOfYear2000 = 2451544.5;  // 2000 January 1, 0h
constexpr double kDaysPerYear = 365.2425;
// Lunations looked at beyond each end of the range, for the zone's offset
// and the error of the estimate.
constexpr int kSpareLunations = 2;

// Half a day after the epoch, 2440588.0, gives 43200.
std::int64_t UnixSeconds(double jdUt) { return std::llround((jdUt - kUnixEpochJd) * kSecondsPerDay); }

double JdOfYearStart(int year) { return kJdOfYear2000 + (year - 2000) * kDaysPerYear; }

}  // namespace

std::vector<LocalHour> LocalNewMoons(const std::string& zone, int fromYear, int toYear) {
  std::vector<LocalHour> newMoons;
  // Must stand before the loop, since NearestLocalHour converts in the zone this object sets; the
  // old zone returns when the function ends.
  const ZoneScope scope(zone);
  const int first = LunationNear(JdOfYearStart(fromYear)) - kSpareLunations;
  // The start of the year after toYear, so that the whole last year is covered.
  const int last = LunationNear(JdOfYearStart(toYear + 1)) + kSpareLunations;
  for (int k = first; k <= last; ++k) {
    const LocalHour local = NearestLocalHour(UnixSeconds(NewMoonJdUt(k)));
    // Tested after rounding: a new moon at 23:40 on 31 December belongs to the next year.
    if (local.year >= fromYear && local.year <= toYear) newMoons.push_back(local);
  }
  return newMoons;
}

std::string TableLine(const LocalHour& time) {
  char line[64];
  std::snprintf(line, sizeof line, "%04d/%02d/%02d %02d", time.year, time.month, time.day, time.hour);
  return line;
}

std::string TableText(const std::vector<LocalHour>& newMoons) {
  std::string text;
  for (const LocalHour& time : newMoons) {
    text += TableLine(time);
    text += '\n';
  }
  return text;
}

}  // namespace lunacron::moondata
