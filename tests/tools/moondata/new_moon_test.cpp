#include "tools/moondata/new_moon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/moondata/delta_t.h"
#include "tools/moondata/local_time.h"
#include "tools/moondata/moon_table.h"
#include "utc_seconds.h"

namespace lunacron::moondata {
namespace {

constexpr double kUnixEpochJd = 2440587.5;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kMinutesPerDay = 1440.0;

// Meeus, Astronomical Algorithms, 2nd ed., example 49.a: the new moon of 1977 February.
TEST(NewMoon, ReproducesMeeusExample49a) {
  constexpr int kLunation = -283;
  // The book prints five decimals of a day (0.86 s).
  constexpr double kBookPrecision = 0.000005;
  const NewMoonJde jde = NewMoonOfLunation(kLunation);
  EXPECT_NEAR(jde.mean, 2443192.94102, kBookPrecision);
  EXPECT_NEAR(jde.Total(), 2443192.65118, kBookPrecision);
  // 1977 February 18, 3h37m42s TD: the same to the minute.
  const double jdOfFebruary18 = 2443192.5;
  const double minutes = (jde.Total() - jdOfFebruary18) * kMinutesPerDay;
  EXPECT_EQ(static_cast<int>(minutes), 3 * 60 + 37);
  EXPECT_EQ(LunationNear(2443192.65118), kLunation);
}

// Published new moons in UT, to the minute: U.S. Naval Observatory, Astronomical
// Applications Department, moon phase data (api.usno.navy.mil/moon/phase), as
// kept in Astronomy Engine, generate/moonphase/moonphases.txt.
struct PublishedNewMoon {
  int year;
  unsigned month;
  unsigned day;
  int hour;
  int minute;
};
constexpr PublishedNewMoon kUsnoNewMoons[] = {
    {1900, 1, 1, 13, 52},    // USNO
    {1910, 5, 9, 5, 33},     // USNO
    {1920, 3, 20, 10, 56},   // USNO
    {1930, 10, 21, 21, 48},  // USNO
    {1940, 4, 7, 20, 18},    // USNO
    {1950, 6, 15, 15, 53},   // USNO
    {1960, 3, 27, 7, 37},    // USNO
    {1970, 3, 7, 17, 42},    // USNO
    {1980, 2, 16, 8, 51},    // USNO
    {1990, 7, 22, 2, 54},    // USNO
    {2000, 1, 6, 18, 14},    // USNO
    {2010, 7, 11, 19, 40},   // USNO
    {2020, 6, 21, 6, 41},    // USNO
    {2030, 6, 1, 6, 21},     // USNO
    {2040, 11, 4, 18, 56},   // USNO
    {2050, 5, 20, 20, 51},   // USNO
    {2060, 9, 24, 15, 54},   // USNO
    {2070, 8, 6, 8, 52},     // USNO
    {2080, 1, 22, 1, 56},    // USNO
    {2090, 9, 23, 17, 4},    // USNO
    {2100, 12, 30, 23, 58},  // USNO
};

// The published minutes are rounded (half a minute) and the series of chapter
// 49 is good to some seconds. After 2050 the Delta T of the polynomials is a
// prediction, larger than the one behind the published times.
constexpr int kLastYearOfKnownDeltaT = 2050;
constexpr double kToleranceMinutes = 1.0;
constexpr double kPredictedDeltaTToleranceMinutes = 2.5;

TEST(NewMoon, MatchesPublishedNewMoonsInUniversalTime) {
  double largestError = 0;
  double largestPredictedError = 0;
  for (const PublishedNewMoon& row : kUsnoNewMoons) {
    const std::int64_t publishedSeconds = UtcSeconds(row.year, row.month, row.day, row.hour, row.minute);
    const double published = kUnixEpochJd + static_cast<double>(publishedSeconds) / kSecondsPerDay;
    const double error = std::abs(NewMoonJdUt(LunationNear(published)) - published) * kMinutesPerDay;
    const bool predicted = row.year > kLastYearOfKnownDeltaT;
    const std::string where = std::to_string(row.year) + "-" + std::to_string(row.month) + "-" +
                              std::to_string(row.day) + " " + std::to_string(row.hour) + ":" +
                              std::to_string(row.minute) + " UT";
    EXPECT_LE(error, predicted ? kPredictedDeltaTToleranceMinutes : kToleranceMinutes) << where;
    double& largest = predicted ? largestPredictedError : largestError;
    largest = std::max(largest, error);

    // The table of the row's year holds the published instant's hour in Tokyo.
    LocalHour publishedHour;
    {
      const ZoneScope tokyo("Asia/Tokyo");
      publishedHour = NearestLocalHour(publishedSeconds);
    }
    const std::vector<LocalHour> table = LocalNewMoons("Asia/Tokyo", publishedHour.year, publishedHour.year);
    EXPECT_NE(std::find(table.begin(), table.end(), publishedHour), table.end())
        << where << ": no line " << TableLine(publishedHour);
  }
  std::printf(
      "largest error against the USNO new moons: %.2f minutes to %d (tolerance %.1f), %.2f after "
      "(tolerance %.1f)\n",
      largestError, kLastYearOfKnownDeltaT, kToleranceMinutes, largestPredictedError,
      kPredictedDeltaTToleranceMinutes);
}

// Each polynomial meets the next at the year where one takes over from the
// other; a wrong coefficient shows up as a jump.
TEST(DeltaT, SegmentsJoinAtTheirBoundaries) {
  constexpr double kJoinToleranceSeconds = 1.0;
  constexpr double kStep = 1e-9;
  for (const double year : {-500.0, 500.0, 1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0,
                            1986.0, 2005.0, 2050.0, 2150.0}) {
    EXPECT_NEAR(DeltaTSeconds(year - kStep), DeltaTSeconds(year), kJoinToleranceSeconds) << year;
  }
}

}  // namespace
}  // namespace lunacron::moondata
