/*
 * Checks the calendar counts and the hand angles built on them, in radians from the top of the
 * dial. Year and month angles depend on the date alone, the day angle on the time of day. The two
 * calendar functions differ on purpose in 2100: the year count has 366 days, yet February has 28.
 */
#include "clock/hand_angles.h"

#include <gtest/gtest.h>

#include "clock/calendar.h"

namespace lunacron {
namespace {

constexpr double kTurn = 2 * kHandPi;

TEST(Calendar, DaysInYearHasNoCenturyRule) {
  EXPECT_EQ(DaysInYear(2023), 365);
  EXPECT_EQ(DaysInYear(2024), 366);
  EXPECT_EQ(DaysInYear(2100), 366);
  EXPECT_EQ(DaysInYear(2000), 366);
}

TEST(Calendar, DaysInMonthFollowsTheCalendar) {
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DaysInMonth(2100, 2), 28);
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DaysInMonth(2025, 12), 31);
  EXPECT_EQ(DaysInMonth(2025, 4), 30);
}

struct AngleCase {
  LocalDateTime at;
  // The day of the year counted from 1, so 1 January already stands one step past the top.
  double yearDays, yearOf;    // year angle = yearDays / yearOf of a turn
  double monthDays, monthOf;  // month angle likewise
  double dayTurn;             // day angle as a share of a turn
};

// The rows of the hand-angle table of the clock's design.
class HandAnglesTable : public ::testing::TestWithParam<AngleCase> {};

TEST_P(HandAnglesTable, MatchesTheTable) {
  const AngleCase& c = GetParam();
  const HandAngles a = HandAnglesAt(MakeInstant(c.at));
  // Multiplication before division: exactly (days * 2pi) / count.
  EXPECT_DOUBLE_EQ(a.year, c.yearDays * kTurn / c.yearOf);
  EXPECT_DOUBLE_EQ(a.month, c.monthDays * kTurn / c.monthOf);
  // The time of day is a fraction of a floating-point instant, so this angle gets an absolute
  // tolerance where the other two are compared almost to the last bit.
  EXPECT_NEAR(a.day, c.dayTurn * kTurn, 1e-9);
}

// 29 February 2024 is day 31 + 29 = 60 of 366. 31 December 2100 is day 365 of a counted 366, so
// the year hand ends one step short of a full turn; in 2023 it reaches 365 / 365, a whole turn and
// not 0.
INSTANTIATE_TEST_SUITE_P(Table, HandAnglesTable,
                         ::testing::Values(AngleCase{{2023, 1, 1, 0, 0, 0}, 1, 365, 1, 31, 0},
                                           AngleCase{{2023, 12, 31, 12, 0, 0}, 365, 365, 31, 31, 0.5},
                                           AngleCase{{2024, 2, 29, 6, 0, 0}, 60, 366, 29, 29, 0.25},
                                           AngleCase{{2024, 3, 1, 18, 0, 0}, 61, 366, 1, 31, 0.75},
                                           AngleCase{{2024, 12, 31, 0, 0, 0}, 366, 366, 31, 31, 0},
                                           AngleCase{{2100, 12, 31, 0, 0, 0}, 365, 366, 31, 31, 0},
                                           AngleCase{{2100, 2, 28, 0, 0, 0}, 59, 366, 28, 28, 0},
                                           AngleCase{{2025, 12, 1, 0, 0, 0}, 335, 365, 1, 31, 0}));

TEST(HandAngles, YearAndMonthHandsMoveOnlyAtMidnight) {
  const HandAngles morning = HandAnglesAt(MakeInstant({2024, 7, 14, 0, 0, 1}));
  const HandAngles night = HandAnglesAt(MakeInstant({2024, 7, 14, 23, 59, 59}));
  // Exact equality is meant: a time of day leaking into the date angles would show even as a tiny
  // difference.
  EXPECT_EQ(morning.year, night.year);
  EXPECT_EQ(morning.month, night.month);
  EXPECT_LT(night.day, kTurn);
}

}  // namespace
}  // namespace lunacron
