#pragma once

#include <string>

namespace lunacron {

// Readies the display for Qt as PlanDisplay says: forces XWayland where it should and opens the
// X display once. Empty when the clock can go on, else the one line to print before ending with
// status 1. Runs before the application object, which would abort without a display.
std::string PrepareDisplay();

}  // namespace lunacron
