/*
 * Checks the conversions between dates, day numbers, instants and text. An instant counts days
 * from 30 December 1899, with the time of day as its fraction, so one second is 1 / 86400. Much of
 * the checking is by round trip, since a fraction of a day is seldom exact in binary and splitting
 * has to round.
 */
#include "clock/instant.h"

#include <gtest/gtest.h>

namespace lunacron {
namespace {

TEST(Instant, EpochAndKnownDays) {
  EXPECT_EQ(DayNumber({1899, 12, 30}), 0);
  EXPECT_EQ(DayNumber({1900, 1, 1}), 2);
  EXPECT_EQ(DayNumber({2000, 1, 1}), 36526);  // the OLE date of 1 January 2000
  EXPECT_EQ(DateOfDayNumber(36526), (CivilDate{2000, 1, 1}));
}

TEST(Instant, DayNumberRoundTripsEveryDayFrom1900To2200) {
  const std::int32_t first = DayNumber({1900, 1, 1});
  const std::int32_t last = DayNumber({2200, 12, 31});
  // Starts one day early so that the first pass of the loop has a predecessor to compare with.
  CivilDate previous = DateOfDayNumber(first - 1);
  for (std::int32_t day = first; day <= last; ++day) {
    const CivilDate date = DateOfDayNumber(day);
    // ASSERT stops at the first bad day; the loop covers over a hundred thousand.
    ASSERT_TRUE(IsValidDate(date.year, date.month, date.day)) << day;
    ASSERT_EQ(DayNumber(date), day);
    // The round trip alone would not notice a skipped or misplaced date, so each date must also
    // follow the one before: the next day of the same month, or day 1 of the next month.
    const bool nextDay = date.day == previous.day + 1 && date.month == previous.month;
    const bool nextMonth =
        date.day == 1 && (date.month == previous.month + 1 || (date.month == 1 && previous.month == 12));
    ASSERT_TRUE(nextDay || nextMonth) << date.year << "-" << date.month << "-" << date.day;
    previous = date;
  }
}

TEST(Instant, SplitRoundsToTheWholeSecond) {
  const Instant noon = MakeInstant({2000, 1, 21, 12, 30, 0});
  EXPECT_EQ(SplitInstant(noon), (LocalDateTime{2000, 1, 21, 12, 30, 0}));
  EXPECT_EQ(SplitInstant(noon + 0.4 / 86400), (LocalDateTime{2000, 1, 21, 12, 30, 0}));
  EXPECT_EQ(SplitInstant(noon + 0.6 / 86400), (LocalDateTime{2000, 1, 21, 12, 30, 1}));
  // 23:59:59.6 rounds into the next day.
  EXPECT_EQ(SplitInstant(MakeInstant({1999, 12, 31, 23, 59, 59}) + 0.6 / 86400),
            (LocalDateTime{2000, 1, 1, 0, 0, 0}));
  EXPECT_EQ(HourOf(MakeInstant({2024, 2, 29, 23, 59, 0})), 23);
}

TEST(Instant, TimeRoundTripsEveryMinuteOfADay) {
  // With 17 seconds added, none of the 1440 times is an exact binary fraction of a day, so each
  // one relies on the rounding.
  for (int minute = 0; minute < 24 * 60; ++minute) {
    const LocalDateTime t{2100, 2, 28, minute / 60, minute % 60, 17};
    ASSERT_EQ(SplitInstant(MakeInstant(t)), t);
  }
}

TEST(Instant, ParsesTheCommandLineForm) {
  EXPECT_EQ(ParseLocalDateTime("2024-02-29 06:00"), MakeInstant({2024, 2, 29, 6, 0, 0}));
  EXPECT_EQ(ParseLocalDateTime("2024-02-29 06:00:30"), MakeInstant({2024, 2, 29, 6, 0, 30}));
  // Each string breaks one rule of the form or the calendar: 2023 has no 29 February, hours end at
  // 23, and an hour needs two digits.
  for (const char* bad : {"", "2024-02-30 06:00", "2023-02-29 06:00", "2024-13-01 00:00", "2024-01-01 24:00",
                          "2024-01-01 00:60", "2024/01/01 00:00", "2024-01-01T00:00", "2024-01-01 0:00",
                          "2024-01-01 00:00 ", "x024-01-01 00:00"}) {
    EXPECT_FALSE(ParseLocalDateTime(bad)) << bad;
  }
}

}  // namespace
}  // namespace lunacron
