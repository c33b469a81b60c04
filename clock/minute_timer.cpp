/*
 * Turns an instant into a one-shot timer delay: the day's fraction becomes float seconds, then
 * milliseconds left in the minute.
 */
#include "clock/minute_timer.h"

#include <cmath>
#include <cstdint>

namespace lunacron {

int MinuteTimerInterval(float secondsSinceMidnight) {
  const float milliseconds = secondsSinceMidnight * 1000.0f;
  const float aim = milliseconds - 10.0f;
  const auto a = static_cast<std::int32_t>(std::floor(aim));
  const std::int32_t r = a % 60000;  // sign of the dividend: negative just after midnight
  // At midnight r is -10, so the wait is 60010.
  return 60000 - r;
}

float SecondsSinceMidnight(Instant now) { return static_cast<float>((now - std::floor(now)) * 86400.0); }

void RearmMinuteTimer(Timer& timer, Instant now) {
  timer.Start(MinuteTimerInterval(SecondsSinceMidnight(now)));
}

}  // namespace lunacron
