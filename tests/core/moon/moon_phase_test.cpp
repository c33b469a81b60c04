/*
 * Pins down how MoonState turns an instant into the fraction of the way from one new moon to the
 * next, and how IlluminatedFraction turns that into the lit share. A MoonPhase call looks the
 * instant up in the table and leaves the new moons it found in the state, where LastNewMoon and
 * NextNewMoon read them. A lookup before the first entry replaces only the next new moon, so
 * results depend on the order of calls, and several tests make earlier calls for that reason.
 */
#include "moon/moon_phase.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lunacron {
namespace {

constexpr double kTolerance = 1e-12;

Instant At(int year, int month, int day, int hour) { return MakeInstant({year, month, day, hour, 0, 0}); }

const Instant kFirst = At(2000, 1, 6, 18);
const Instant kSecond = At(2000, 2, 5, 7);
const Instant kLast = At(2000, 3, 6, 14);
// kSecond - kFirst is 29 days 13 hours, 709 hours; the fractions below are worked out from it by hand.

struct PhaseCase {
  const char* situation;
  // Run first on the same state, for the bracket they leave behind.
  std::vector<Instant> earlierCalls;
  Instant t;
  Instant last;
  Instant next;
  // Time since the last new moon over the bracket's length; it can exceed 1, and it is 0.5 where
  // there is no usable bracket.
  double fraction;
};

class MoonPhaseTest : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(MoonPhaseTest, FractionAndBracket) {
  const PhaseCase& c = GetParam();
  MoonState state({kFirst, kSecond, kLast});
  for (Instant earlier : c.earlierCalls) state.MoonPhase(earlier);
  EXPECT_NEAR(state.MoonPhase(c.t), c.fraction, kTolerance) << c.situation;
  EXPECT_EQ(state.LastNewMoon(), c.last) << c.situation;
  EXPECT_EQ(state.NextNewMoon(), c.next) << c.situation;
}

// From the last entry on, both ends are that entry. Before the first entry the next new moon
// becomes the first entry and the last one stays as it was. With the last one at kSecond the
// result is -949 hours over -709, about 1.3385; with it equal to the next one, or still 0, the
// result is 0.5.
INSTANTIATE_TEST_SUITE_P(
    OutcomeTable, MoonPhaseTest,
    ::testing::Values(
        PhaseCase{"inside the table", {}, kFirst + 3.5, kFirst, kSecond, 0.11847672778561354},  // 3.5 days of
                                                                                                // 709 hours
        PhaseCase{"at an entry that is not the last", {}, kSecond, kSecond, kLast, 0},
        PhaseCase{"at the first entry", {}, kFirst, kFirst, kSecond, 0},
        PhaseCase{"halfway", {}, (kSecond + kLast) / 2, kSecond, kLast, 0.5},
        PhaseCase{"just before the next entry", {}, kSecond - 1e-6, kFirst, kSecond, 0.9999999661495063},
        PhaseCase{"at the last entry", {}, kLast, kLast, kLast, 0.5},
        PhaseCase{"after the last entry", {}, kLast + 40, kLast, kLast, 0.5},
        PhaseCase{"before the first entry, first call", {}, kFirst - 10, 0, kFirst, 0.5},
        PhaseCase{"before the first entry after a call at the first",
                  {kFirst + 1},
                  kFirst - 10,
                  kFirst,
                  kFirst,
                  0.5},
        // The clock set back: the bracket found earlier survives, the result exceeds 1.
        PhaseCase{"before the first entry after a later call",
                  {kSecond + 1},
                  kFirst - 10,
                  kSecond,
                  kFirst,
                  1.3385049365303245},  // (709 + 240) / 709 hours
        PhaseCase{"back inside after the clock was set back",
                  {kLast + 1, kFirst - 10},
                  kFirst + 1,
                  kFirst,
                  kSecond,
                  0.033850493653032436}),
    [](const ::testing::TestParamInfo<PhaseCase>& param) { return "Case" + std::to_string(param.index); });

TEST(MoonPhase, ClockSetBackGivesMoreThanOne) {
  MoonState state({kFirst, kSecond, kLast});
  state.MoonPhase(kLast - 1);
  // One day before kFirst is 733 hours before kSecond, and 733 / 709 is about 1.034.
  EXPECT_GT(state.MoonPhase(kFirst - 1), 1);
}

TEST(MoonPhase, NoDataGivesFullMoon) {
  // An empty list is stored as the single entry 0, so both states must behave alike.
  for (MoonState state : {MoonState({0}), MoonState({})}) {
    EXPECT_EQ(state.NewMoonTable(), std::vector<Instant>{0});
    for (Instant t : {-1.0, 0.0, kFirst}) {
      EXPECT_EQ(state.MoonPhase(t), 0.5);
      EXPECT_EQ(state.LastNewMoon(), 0);
      EXPECT_EQ(state.NextNewMoon(), 0);
    }
  }
}

TEST(MoonPhase, SingleEntry) {
  MoonState state({kFirst});
  EXPECT_EQ(state.MoonPhase(kFirst - 1), 0.5);
  EXPECT_EQ(state.LastNewMoon(), 0);
  EXPECT_EQ(state.NextNewMoon(), kFirst);
  EXPECT_EQ(state.MoonPhase(kFirst + 1), 0.5);
  EXPECT_EQ(state.LastNewMoon(), kFirst);
  EXPECT_EQ(state.NextNewMoon(), kFirst);
}

TEST(MoonPhase, ANewTableKeepsTheNewMoonsFound) {
  MoonState state({kFirst, kSecond, kLast});
  state.MoonPhase(kSecond + 1);
  // Replacing the table leaves the bracket alone; only the next MoonPhase call moves it.
  state.ReplaceTable({});
  EXPECT_EQ(state.NewMoonTable(), std::vector<Instant>{0});
  EXPECT_EQ(state.LastNewMoon(), kSecond);
  EXPECT_EQ(state.NextNewMoon(), kLast);
  state.ReplaceTable({kFirst, kSecond, kLast});
  EXPECT_GT(state.MoonPhase(kFirst - 1), 1);  // as after the clock was set back
  EXPECT_EQ(state.LastNewMoon(), kSecond);
  EXPECT_EQ(state.NextNewMoon(), kFirst);
}

TEST(IlluminatedFraction, NewQuartersAndFull) {
  EXPECT_EQ(IlluminatedFraction(0), 0);
  EXPECT_EQ(IlluminatedFraction(0.5), 1);
  EXPECT_NEAR(IlluminatedFraction(1), 0, 1e-15);
  EXPECT_NEAR(IlluminatedFraction(0.25), 0.5, 1e-7);
  EXPECT_NEAR(IlluminatedFraction(0.75), 0.5, 1e-7);
  // Waxing it grows, waning it shrinks as it grew.
  for (int i = 1; i <= 50; ++i) {
    // f runs from 0.01 to 0.50, so f - 0.01 does not fall below 0 and 1 - f covers the waning
    // half.
    const double f = i / 100.0;
    EXPECT_GT(IlluminatedFraction(f), IlluminatedFraction(f - 0.01)) << f;
    EXPECT_NEAR(IlluminatedFraction(1 - f), IlluminatedFraction(f), 1e-6) << f;
  }
  EXPECT_NEAR(IlluminatedFraction(1.0 / 6), 0.25, 1e-7);  // (1 - cos 60 degrees) / 2
}

}  // namespace
}  // namespace lunacron
