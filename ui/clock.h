#pragma once

#include <cmath>

#include "clock/instant.h"

namespace lunacron {

// The local system clock.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Instant Now() const = 0;
  // Seconds since local midnight, in single precision, from the same clock as Now().
  virtual float SecondsSinceMidnight() const {
    const Instant now = Now();
    return static_cast<float>((now - std::floor(now)) * 86400.0);
  }
};

}  // namespace lunacron
