#include "window/round_shape.h"

#include <cmath>

namespace lunacron {

std::vector<RowSpan> InscribedDiscSpans(int size) {
  std::vector<RowSpan> spans;
  const double radius = size / 2.0;
  for (int y = 0; y < size; ++y) {
    const double dy = y + 0.5 - radius;
    const double halfChord = std::sqrt(radius * radius - dy * dy);
    // Rounding the half chord, not the ends, keeps the two sides equal.
    const int half = static_cast<int>(std::lround(halfChord));
    const int centreLeft = size / 2;
    const int left = centreLeft - half;
    const int right = size - left;
    if (right > left) spans.push_back({y, left, right});
  }
  return spans;
}

}  // namespace lunacron
