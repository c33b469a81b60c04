/*
 * Checks where a window goes when its stored position no longer fits the screens. Each case gives
 * a window and the usable areas of the screens, and compares PlaceOnScreens with the expected
 * rectangle. A window with at least half its area visible stays put; otherwise it moves fully onto
 * the nearest screen, and its size never changes.
 */
#include "window/screen_placement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace lunacron {

// GoogleTest finds this by the argument's namespace, so it stands outside the unnamed one. A
// failure then prints "0,79 120x120".
void PrintTo(const PixelRect& r, std::ostream* out) {
  *out << r.left << "," << r.top << " " << r.width << "x" << r.height;
}

namespace {

const PixelRect kScreen{0, 0, 1024, 768};
// A larger screen to the right of it, its top level with the first's.
const PixelRect kRightScreen{1024, 0, 1280, 1024};
// The first screen's area below a 24-pixel panel.
const PixelRect kBelowPanel{0, 24, 1024, 744};

// At left -60, 60 of 120 columns are visible and the window stays; at -61 only 59 are, so it moves
// to 0. Counting that overlap twice would give 118 and wrongly keep it. From 950,900 the larger
// screen is 74 pixels to the right, the smaller one 252 up, so the larger wins.
TEST(PlaceOnScreens, AWindowLessThanHalfOnTheScreensComesFullyOntoTheNearest) {
  struct Case {
    const char* name;
    PixelRect window;
    std::vector<PixelRect> screens;
    PixelRect expected;
  } const cases[] = {
      {"inside", {223, 79, 120, 120}, {kScreen}, {223, 79, 120, 120}},
      {"half beyond the left edge stays", {-60, 79, 120, 120}, {kScreen}, {-60, 79, 120, 120}},
      {"more than half beyond the left edge", {-61, 79, 120, 120}, {kScreen}, {0, 79, 120, 120}},
      {"wholly beyond the top edge", {300, -500, 120, 120}, {kScreen}, {300, 0, 120, 120}},
      {"half beyond the right edge stays", {964, 79, 120, 120}, {kScreen}, {964, 79, 120, 120}},
      {"beyond the right edge", {2000, 79, 120, 120}, {kScreen}, {904, 79, 120, 120}},
      {"beyond the bottom edge", {300, 710, 120, 120}, {kScreen}, {300, 648, 120, 120}},
      {"beyond the bottom right corner", {5000, 5000, 240, 240}, {kScreen}, {784, 528, 240, 240}},
      {"a window larger than the screen sits at its corner",
       {-1100, 0, 2000, 120},
       {kScreen},
       {0, 0, 2000, 120}},
      {"across the seam of two screens", {964, 300, 120, 120}, {kScreen, kRightScreen}, {964, 300, 120, 120}},
      {"on the larger screen, below the smaller",
       {1100, 900, 120, 120},
       {kScreen, kRightScreen},
       {1100, 900, 120, 120}},
      {"below the smaller screen: onto it",
       {500, 900, 120, 120},
       {kScreen, kRightScreen},
       {500, 648, 120, 120}},
      {"below the smaller screen, nearer the larger one",
       {950, 900, 120, 120},
       {kScreen, kRightScreen},
       {1024, 900, 120, 120}},
      {"the monitor unplugged", {1500, 300, 120, 120}, {kScreen}, {904, 300, 120, 120}},
      {"mostly under the panel", {300, -50, 120, 120}, {kBelowPanel}, {300, 24, 120, 120}},
      {"overlapping areas count once", {-61, 79, 120, 120}, {kScreen, kScreen}, {0, 79, 120, 120}},
      {"no screen known", {5000, 5000, 120, 120}, {}, {5000, 5000, 120, 120}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceOnScreens(c.window, c.screens), c.expected) << c.name;
}

}  // namespace
}  // namespace lunacron
