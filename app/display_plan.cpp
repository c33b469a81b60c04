/*
 * Decides how to get a display from three environment values alone, without touching the
 * environment or opening anything, and words the messages for when there is none. The caller acts
 * on the plan, looking at its problem first.
 */
#include "app/display_plan.h"

#include <string_view>

namespace lunacron {
namespace {

constexpr std::string_view kWithoutDisplay =
    "; lunacron --render FILE.png and lunacron --moon-info work without one";

bool Set(const char* value) { return value && *value; }

}  // namespace

DisplayPlan PlanDisplay(const char* display, const char* waylandDisplay, const char* qpaPlatform) {
  DisplayPlan plan;
  if (Set(qpaPlatform)) {
    // The user's own choice of platform stands; only X is ours to check.
    plan.checkX = std::string_view(qpaPlatform) == "xcb";
  } else {
    // With DISPLAY ":0" and WAYLAND_DISPLAY "wayland-0", xcb is forced and X is checked. With the
    // Wayland one alone nothing is forced, and the missing DISPLAY becomes the problem below.
    plan.forceXcb = Set(display) && Set(waylandDisplay);
    plan.checkX = true;
  }
  if (plan.checkX && !Set(display)) {
    plan.problem = std::string("lunacron: the clock needs an X display and DISPLAY is not set") +
                   (Set(waylandDisplay) ? " (on a Wayland desktop, XWayland gives one)" : "") +
                   std::string(kWithoutDisplay);
  }
  return plan;
}

std::string CannotOpenDisplay(const std::string& display) {
  return "lunacron: the clock needs an X display and cannot open \"" + display + "\"" +
         std::string(kWithoutDisplay);
}

}  // namespace lunacron
