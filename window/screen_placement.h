#pragma once

#include <vector>

#include "ui/clock_window_view.h"

namespace lunacron {

// Where a window goes so that it can always be found. It stays while at least half of it lies on
// the union of the screens' areas; otherwise it moves fully onto the screen nearest to its centre
// (its top left corner on that screen when it is larger). With no screen known it stays.
PixelRect PlaceOnScreens(const PixelRect& window, const std::vector<PixelRect>& screens);

}  // namespace lunacron
