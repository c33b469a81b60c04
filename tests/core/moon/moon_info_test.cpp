/*
 * Checks the Japanese moon report as whole strings, together with the helpers that write its
 * numbers and dates. The report tests build a MoonState from a list of new moons and pass it to
 * MoonInfoText, which looks up the given time and moves the state's last and next new moon as it
 * does so. The texts must match exactly, padding and CR LF included.
 */
#include "moon/moon_info.h"

#include <gtest/gtest.h>

namespace lunacron {
namespace {

Instant At(int year, int month, int day, int hour, int minute = 0) {
  return MakeInstant({year, month, day, hour, minute, 0});
}

// The two new moons are 709 hours apart, so their midpoint lies 354.5 hours after the first, on
// January 21 at 12:30; the report shows it as 12時.
const Instant kJan6 = At(2000, 1, 6, 18);
const Instant kFeb5 = At(2000, 2, 5, 7);

TEST(MoonInfoText, SixthOfJanuaryToFifthOfFebruary) {
  MoonState state({kJan6, kFeb5});
  EXPECT_EQ(MoonInfoText(state, At(2000, 1, 10, 6)),
            "現在の月齢 : 3.5 \r\n"
            "最後の新月は    2000年01月06日 18時 でした。\r\n"
            "次の新月は       2000年02月05日 07時 です。\r\n"
            "その間の満月は  2000年01月21日 12時 です。\r\n"
            "現在の輝面比（明るい部分の割合）は 13.2%です。");
}

TEST(MoonInfoText, AtTheNewMoon) {
  MoonState state({kJan6, kFeb5});
  // Age 0 is padded to four characters, and a lit share of 0 leaves no digit on either side of the
  // point.
  EXPECT_EQ(MoonInfoText(state, kJan6),
            "現在の月齢 : 0   \r\n"
            "最後の新月は    2000年01月06日 18時 でした。\r\n"
            "次の新月は       2000年02月05日 07時 です。\r\n"
            "その間の満月は  2000年01月21日 12時 です。\r\n"
            "現在の輝面比（明るい部分の割合）は .%です。");
}

TEST(MoonInfoText, MissingDataWithoutABracket) {
  const std::string missing(kMoonDataMissingMessage);
  EXPECT_EQ(missing, "データの範囲外であるか、データファイル moondata.datが無いために分かりません。");
  MoonState noFile({0});
  EXPECT_EQ(MoonInfoText(noFile, kJan6), missing);
  MoonState before({kJan6, kFeb5});
  EXPECT_EQ(MoonInfoText(before, kJan6 - 1), missing);
  MoonState atLast({kJan6, kFeb5});
  // The last entry has no successor, so its own instant already counts as outside the data.
  EXPECT_EQ(MoonInfoText(atLast, kFeb5), missing);
  EXPECT_EQ(MoonInfoText(atLast, kFeb5 + 100), missing);
}

TEST(MoonInfoText, ClockSetBackBeforeTheTableIsOutsideTheData) {
  const Instant mar6 = At(2000, 3, 6, 14);
  MoonState state({kJan6, kFeb5, mar6});
  MoonInfoText(state, kFeb5 + 1);
  // The bracket left behind would give a negative age, the last new moon after the next.
  EXPECT_EQ(MoonInfoText(state, kJan6 - 3), std::string(kMoonDataMissingMessage));
  // The call moves the bracket even though it returns only the message.
  EXPECT_EQ(state.LastNewMoon(), kFeb5);
  EXPECT_EQ(state.NextNewMoon(), kJan6);
}

TEST(AgeText, FourCharactersCutNotRounded) {
  // The age is brought to 15 significant digits before the cut; cutting 3.4999999999999996
  // directly would give 3.49.
  EXPECT_EQ(AgeText(3.4999999999999996), "3.5 ");
  EXPECT_EQ(AgeText(3), "3   ");
  EXPECT_EQ(AgeText(12.36), "12.3");
  EXPECT_EQ(AgeText(29.99), "29.9");
  EXPECT_EQ(AgeText(0.25), "0.25");
  EXPECT_EQ(AgeText(1e-7), "0.00");
  EXPECT_EQ(AgeText(0), "0   ");
}

// Noise past the fifteenth digit goes, as in 0.1 + 0.2, and very small or large values are written
// without an exponent.
TEST(DecimalText, FifteenSignificantDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {3.4999999999999996, "3.5"},
      {29.530588853, "29.530588853"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {12.36, "12.36"},
      {100, "100"},
      {1e-7, "0.0000001"},
      {0.5, "0.5"},
      {123456789012345678.0, "123456789012346000"},
      {-3.5, "-3.5"},
      {0.1 + 0.2, "0.3"},
      {0, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecimalText(c.value), c.text) << c.value;
}

TEST(DateHourText, PatternsRoundToTheSecond) {
  EXPECT_EQ(DateHourText(kJan6, "最後の新月は    yyyy年mm月dd日 hh時 でした。"),
            "最後の新月は    2000年01月06日 18時 でした。");
  // A midpoint at half past shows its hour; minutes are not shown.
  EXPECT_EQ(DateHourText(At(2000, 1, 21, 12, 30), "yyyy/mm/dd hh"), "2000/01/21 12");
  // 59.6 seconds round to 60 and carry through minute, hour, day and month; 59.4 round to 59 and
  // stay in January.
  EXPECT_EQ(DateHourText(At(2000, 1, 31, 23, 59) + 59.6 / 86400, "yyyy/mm/dd hh"), "2000/02/01 00");
  EXPECT_EQ(DateHourText(At(2000, 1, 31, 23, 59) + 59.4 / 86400, "yyyy/mm/dd hh"), "2000/01/31 23");
}

TEST(LitShareText, NumberPattern) {
  const struct {
    double share;
    const char* text;
  } cases[] = {
      {0.13226, "13.2%"}, {1, "100.%"},       {0.004, ".4%"},     {0, ".%"},       {0.05, "5.%"},
      {0.1, "10.%"},      {0.12345, "12.3%"}, {0.99996, "100.%"}, {0.00049, ".%"}, {0.5, "50.%"},
  };
  // A zero before or after the point is dropped but the point stays: 0.99996 is 99.996 percent,
  // rounds to 100.0 and reads 100.%.
  for (const auto& c : cases) EXPECT_EQ(LitShareText(c.share), c.text) << c.share;
  EXPECT_EQ(LitShareText(IlluminatedFraction(0.5)), "100.%");
  EXPECT_EQ(LitShareText(IlluminatedFraction(0)), ".%");
}

}  // namespace
}  // namespace lunacron
