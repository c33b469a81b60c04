#pragma once

#include <vector>

namespace lunacron {

// One row of the round window: the pixels [left, right) of row y.
struct RowSpan {
  int y = 0;
  int left = 0;
  int right = 0;
  friend bool operator==(const RowSpan&, const RowSpan&) = default;
};

// The disc inscribed in a size x size square, measured at each row's centre,
// symmetric left to right and top to bottom.
std::vector<RowSpan> InscribedDiscSpans(int size);

}  // namespace lunacron
