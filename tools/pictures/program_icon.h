#pragma once

#include <QImage>

#include "tools/pictures/moon_map.h"

namespace lunacron::pictures {

// The program icon of `size` pixels square (32 or 16): the full moon with two gold clock
// hands, transparent round the disc.
QImage DrawProgramIcon(const MoonMap& map, int size);

}  // namespace lunacron::pictures
