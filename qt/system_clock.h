#pragma once

#include "ui/clock.h"

namespace lunacron {

// The local system clock, through the C library's time zone.
class SystemClock final : public Clock {
 public:
  Instant Now() const override;
};

}  // namespace lunacron
