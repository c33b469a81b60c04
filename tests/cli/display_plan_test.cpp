/*
 * Runs PlanDisplay over combinations of X display, Wayland display and the user's Qt platform,
 * with null standing for an unset value. Each row states whether xcb is forced, whether X is to be
 * checked and whether a problem is reported.
 */
#include "app/display_plan.h"

#include <gtest/gtest.h>

namespace lunacron {
namespace {

TEST(PlanDisplay, XWaylandOnWaylandTheUsersPlatformStandsAndNoDisplayIsOneLine) {
  const struct {
    const char* why;
    const char* display;
    const char* wayland;
    // An empty platform behaves like an unset one, so xcb is still forced; a named one is left as
    // the user chose it.
    const char* qpa;
    bool forceXcb;
    bool checkX;
    bool problem;
  } cases[] = {
      {"X desktop", ":0", nullptr, nullptr, false, true, false},
      {"Wayland with XWayland", ":0", "wayland-0", nullptr, true, true, false},
      {"Wayland with XWayland, empty platform", ":0", "wayland-0", "", true, true, false},
      {"the user's wayland", ":0", "wayland-0", "wayland", false, false, false},
      {"the user's offscreen, no display", nullptr, nullptr, "offscreen", false, false, false},
      {"the user's xcb without DISPLAY", nullptr, "wayland-0", "xcb", false, true, true},
      {"Wayland without XWayland", nullptr, "wayland-0", nullptr, false, true, true},
      {"no display at all", nullptr, nullptr, nullptr, false, true, true},
      {"empty DISPLAY", "", nullptr, nullptr, false, true, true},
  };
  for (const auto& c : cases) {
    const DisplayPlan plan = PlanDisplay(c.display, c.wayland, c.qpa);
    EXPECT_EQ(plan.forceXcb, c.forceXcb) << c.why;
    EXPECT_EQ(plan.checkX, c.checkX) << c.why;
    // An empty problem text means that the start can go on.
    EXPECT_EQ(!plan.problem.empty(), c.problem) << c.why;
    if (c.problem) {
      // The message must stay on one line and name the two commands offered without a display.
      EXPECT_EQ(plan.problem.find('\n'), std::string::npos) << c.why;
      EXPECT_NE(plan.problem.find("--render"), std::string::npos) << c.why;
      EXPECT_NE(plan.problem.find("--moon-info"), std::string::npos) << c.why;
    }
  }
  // With a Wayland display but no X display, the message must also mention XWayland.
  EXPECT_NE(PlanDisplay(nullptr, "wayland-0", nullptr).problem.find("XWayland"), std::string::npos);
}

}  // namespace
}  // namespace lunacron
