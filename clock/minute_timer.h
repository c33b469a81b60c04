#pragma once

#include "clock/instant.h"
#include "ui/timer.h"

namespace lunacron {

// Milliseconds until 10 ms past the next whole minute, computed in single
// precision as the clock always has (noon gives 8, not 10). 1..60010.
int MinuteTimerInterval(float secondsSinceMidnight);

// Seconds since the local midnight of the instant, in single precision.
float SecondsSinceMidnight(Instant now);

// Starts the single-shot timer, which has just fired or still runs, aimed at
// 10 ms past the minute after now.
void RearmMinuteTimer(Timer& timer, Instant now);

}  // namespace lunacron
