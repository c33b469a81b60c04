#pragma once

#include <string>

namespace lunacron {

// How the clock gets a display, from DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM (each null
// when unset; an empty value counts as unset).
struct DisplayPlan {
  // Set QT_QPA_PLATFORM=xcb: on a Wayland desktop the clock runs through XWayland, since a Wayland
  // client can neither place its window nor keep it in front.
  bool forceXcb = false;
  // Open the X display once before Qt does, so that a display that cannot be opened gets our
  // message, not Qt's abort.
  bool checkX = false;
  // Not empty: the one line to print before ending with status 1.
  std::string problem;
};

DisplayPlan PlanDisplay(const char* display, const char* waylandDisplay, const char* qpaPlatform);

// The line for an X display that is set but cannot be opened.
std::string CannotOpenDisplay(const std::string& display);

}  // namespace lunacron
