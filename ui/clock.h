#pragma once

#include "clock/instant.h"

namespace lunacron {

// The local system clock.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Instant Now() const = 0;
};

}  // namespace lunacron
