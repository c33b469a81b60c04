/*
 * Widens the rectangles to 64-bit edges, measures how much of the window the screens cover, and
 * moves the window only when that is less than half. The nearest screen is then chosen by distance
 * from the window's centre, and each axis is fitted into it separately. The window's size comes
 * back unchanged.
 */
#include "window/screen_placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace lunacron {
namespace {

struct Box {
  std::int64_t left, top, right, bottom;  // [left, right) x [top, bottom)
};

Box BoxOf(const PixelRect& r) {
  return {r.left, r.top, std::int64_t{r.left} + r.width, std::int64_t{r.top} + r.height};
}

// The area of the window that some screen covers, screens overlapping or not.
std::int64_t CoveredArea(const Box& window, const std::vector<PixelRect>& screens) {
  std::vector<Box> parts;
  // The edges of the window and of each clipped screen cut the window into cells, each wholly
  // inside or outside any part. A cell counts once however many parts hold it, so two mirrored
  // screens over half of a 100 x 100 window give 5000, not 10000. Repeated edges only make cells
  // of no area.
  std::vector<std::int64_t> xs{window.left, window.right}, ys{window.top, window.bottom};
  for (const PixelRect& screen : screens) {
    const Box s = BoxOf(screen);
    const Box part{std::max(s.left, window.left), std::max(s.top, window.top),
                   std::min(s.right, window.right), std::min(s.bottom, window.bottom)};
    if (part.left >= part.right || part.top >= part.bottom) continue;
    parts.push_back(part);
    xs.insert(xs.end(), {part.left, part.right});
    ys.insert(ys.end(), {part.top, part.bottom});
  }
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  std::int64_t area = 0;
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
      const auto inside = [&](const Box& p) {
        return p.left <= xs[i] && xs[i + 1] <= p.right && p.top <= ys[j] && ys[j + 1] <= p.bottom;
      };
      if (std::any_of(parts.begin(), parts.end(), inside)) area += (xs[i + 1] - xs[i]) * (ys[j + 1] - ys[j]);
    }
  }
  return area;
}

// Twice the distance from the window's centre to the nearest point of the screen, squared.
std::int64_t DistanceToCentre(const Box& window, const Box& screen) {
  // Doubling keeps a centre between two pixels whole: a centre at 2050 and a right edge at 1920
  // give 4100 - 3840 = 260.
  const std::int64_t cx = window.left + window.right, cy = window.top + window.bottom;  // doubled
  const std::int64_t dx = std::max({2 * screen.left - cx, cx - 2 * screen.right, std::int64_t{0}});
  const std::int64_t dy = std::max({2 * screen.top - cy, cy - 2 * screen.bottom, std::int64_t{0}});
  return dx * dx + dy * dy;
}

int FitInto(int start, int length, int screenStart, int screenLength) {
  // Never below screenStart, as std::clamp needs. A length of 240 on a screen from 0 to 1920 gives
  // 1680, so a start of 1800 becomes 1680.
  const int last = screenStart + std::max(screenLength - length, 0);
  return std::clamp(start, screenStart, last);
}

}  // namespace

PixelRect PlaceOnScreens(const PixelRect& window, const std::vector<PixelRect>& screens) {
  const Box box = BoxOf(window);
  const std::int64_t area = std::int64_t{window.width} * window.height;
  if (screens.empty() || area <= 0 || 2 * CoveredArea(box, screens) >= area) return window;
  const PixelRect* nearest = &screens.front();
  std::int64_t best = std::numeric_limits<std::int64_t>::max();
  for (const PixelRect& screen : screens) {
    const std::int64_t distance = DistanceToCentre(box, BoxOf(screen));
    if (distance < best) {
      best = distance;
      nearest = &screen;
    }
  }
  return {FitInto(window.left, window.width, nearest->left, nearest->width),
          FitInto(window.top, window.height, nearest->top, nearest->height), window.width, window.height};
}

}  // namespace lunacron
