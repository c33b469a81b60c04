/*
 * Checks the timer that wakes the clock just after each minute: the interval computed from the
 * seconds since midnight, the restart of the timer with it, and the seconds themselves. Seconds
 * are single-precision floats, so late in the day their coarse spacing shows in the expected
 * milliseconds.
 */
#include "clock/minute_timer.h"

#include <gtest/gtest.h>

#include <vector>

namespace lunacron {
namespace {

struct IntervalCase {
  float seconds;
  int interval;
};

// The rows of the minute-alignment table; noon and 86399.99 show the single-precision rounding.
class MinuteTimerTable : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(MinuteTimerTable, AimsTenMillisecondsPastTheNextMinute) {
  EXPECT_EQ(MinuteTimerInterval(GetParam().seconds), GetParam().interval) << GetParam().seconds;
}

// At 30 s there are 30 s to go plus 10 ms, hence 30010. 86399.99f is stored as 86399.9921875; from
// there to 86400.0078125, the float nearest 86400.01, is 15.6 ms, rounded to 16.
INSTANTIATE_TEST_SUITE_P(Table, MinuteTimerTable,
                         ::testing::Values(IntervalCase{30.000f, 30010}, IntervalCase{59.995f, 15},
                                           IntervalCase{59.990f, 20}, IntervalCase{60.010f, 60000},
                                           IntervalCase{60.0105f, 60000}, IntervalCase{0.000f, 60010},
                                           IntervalCase{0.004f, 60006}, IntervalCase{0.0099f, 60001},
                                           IntervalCase{43200.000f, 8}, IntervalCase{86399.99f, 16}));

// Records the calls in order, so a test sees an unwanted stop as well as a wrong interval.
class FakeTimer : public Timer {
 public:
  std::vector<std::string> calls;
  void Stop() override { calls.push_back("stop"); }
  void Start(int ms) override { calls.push_back("start " + std::to_string(ms)); }
};

TEST(RearmMinuteTimer, StartsTheTimerAgainWithTheInterval) {
  FakeTimer timer;
  RearmMinuteTimer(timer, MakeInstant({2024, 5, 1, 0, 0, 30}));
  EXPECT_EQ(timer.calls, (std::vector<std::string>{"start 30010"}));  // it fired: no stop first
}

TEST(SecondsSinceMidnight, OfTheLocalDay) {
  EXPECT_EQ(SecondsSinceMidnight(MakeInstant({2024, 5, 1, 0, 0, 0})), 0.0f);
  EXPECT_EQ(SecondsSinceMidnight(MakeInstant({2024, 5, 1, 12, 0, 0})), 43200.0f);
  // This instant is negative, yet the seconds still count forward from its own midnight: 86400 -
  // 30 = 86370.
  EXPECT_NEAR(SecondsSinceMidnight(MakeInstant({1899, 12, 29, 23, 59, 30})), 86370.0f,
              0.01f);  // before day 0
}

}  // namespace
}  // namespace lunacron
