#pragma once

#include "ui/clock.h"
#include "ui/timer.h"

namespace lunacron {

// Milliseconds until 10 ms past the next whole minute, computed in single
// precision as the clock always has (noon gives 8, not 10). 1..60010.
int MinuteTimerInterval(float secondsSinceMidnight);

// Stops the timer and starts it again aimed at 10 ms past the next minute.
void RearmMinuteTimer(Timer& timer, const Clock& clock);

}  // namespace lunacron
