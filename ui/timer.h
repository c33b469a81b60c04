#pragma once

namespace lunacron {

// A single-shot millisecond timer; its owner re-arms it at each tick.
class Timer {
 public:
  virtual ~Timer() = default;
  virtual void Stop() = 0;
  // Arms the timer anew, whether it runs or not: one tick after the interval.
  virtual void Start(int intervalMs) = 0;
};

}  // namespace lunacron
