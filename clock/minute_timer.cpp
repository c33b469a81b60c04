#include "clock/minute_timer.h"

#include <cmath>
#include <cstdint>

namespace lunacron {

int MinuteTimerInterval(float secondsSinceMidnight) {
  const float milliseconds = secondsSinceMidnight * 1000.0f;
  const float aim = milliseconds - 10.0f;
  const auto a = static_cast<std::int32_t>(std::floor(aim));
  const std::int32_t r = a % 60000;  // sign of the dividend: negative just after midnight
  return 60000 - r;
}

void RearmMinuteTimer(Timer& timer, const Clock& clock) {
  timer.Stop();
  timer.Start(MinuteTimerInterval(clock.SecondsSinceMidnight()));
}

}  // namespace lunacron
