/*
 * Looks a pixel up in the column runs of DiscRows, both ends included; rows without a run give
 * false.
 */
#include "tools/pictures/disc_pixels.h"

#include "moon/moon_shading.h"

namespace lunacron::pictures {

bool IsRelitDiscPixel(int size, int column, int row) {
  for (const DiscRow& disc : DiscRows(size)) {
    if (disc.row == row) return column >= disc.firstColumn && column <= disc.lastColumn;
  }
  return false;
}

}  // namespace lunacron::pictures
