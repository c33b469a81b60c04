#include "tools/pictures/disc_pixels.h"

#include <cmath>

namespace lunacron::pictures {

namespace {

// Round to the nearest integer, halves to even (the default rounding mode).
double Nearest(double x) { return std::nearbyint(x); }

}  // namespace

bool IsRelitDiscPixel(int size, int column, int row) {
  const double w = size;
  const double e = Nearest(w / 2 - w / 4);
  if (row < Nearest(w / 4) || row > Nearest(w - w / 4 - 1)) return false;
  const double dy = row + 0.5 - w / 2;
  const double h = std::sqrt(e * e - dy * dy);
  return column >= Nearest(w / 2 - h) && column <= Nearest(w / 2 + h);
}

}  // namespace lunacron::pictures
