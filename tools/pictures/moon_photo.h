#pragma once

#include <QPointF>
#include <vector>

#include "tools/pictures/moon_map.h"

namespace lunacron::pictures {

// A square grey picture, brightness 0..255 per pixel, row by row from the top.
struct GreyPicture {
  int size = 0;
  std::vector<double> grey;

  double At(int column, int row) const { return grey[static_cast<std::size_t>(row) * size + column]; }
};

// The full moon as seen from far away: the near side in orthographic projection, centred on
// latitude 0 and longitude 0, north up, evenly lit. The disc of `radius` pixels lies at `centre`
// of a picture of `size` pixels; points beyond the limb take the brightness of the limb next to
// them, so that the photograph can reach a pixel past the disc; pixels further than two from
// the disc stay 0. Each pixel is the mean of several samples, and the map's grey is stretched
// to the tones of a photograph.
GreyPicture RenderMoonPhoto(const MoonMap& map, int size, QPointF centre, double radius);

}  // namespace lunacron::pictures
