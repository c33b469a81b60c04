/*
 * Carries out the plan that PlanDisplay makes from the environment: it sets the Qt platform, then
 * tries the X display with a connection of its own that it closes again.
 */
#include "app/display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>

#include "app/display_plan.h"

namespace lunacron {

std::string PrepareDisplay() {
  const char* display = std::getenv("DISPLAY");
  const DisplayPlan plan =
      PlanDisplay(display, std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM"));
  if (!plan.problem.empty()) return plan.problem;
  // The 1 overwrites: a QT_QPA_PLATFORM that is set but empty counts as unset in the plan and must
  // still be replaced.
  if (plan.forceXcb) setenv("QT_QPA_PLATFORM", "xcb", 1);
  if (plan.checkX) {
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    // xcb_connect returns a connection object even on failure, so the error is asked for
    // separately and the object is released either way.
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!opened) return CannotOpenDisplay(display);
  }
  return {};
}

}  // namespace lunacron
