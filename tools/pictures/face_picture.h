#pragma once

#include <QColor>
#include <QImage>

#include "tools/pictures/moon_map.h"

namespace lunacron::pictures {

// The plain light grey of the corners outside the dial.
inline const QColor kCornerGrey(198, 198, 198);

// The built-in face picture of `size` pixels square (60, 120 or 240) in full colour: the dial
// with its numerals and seasons round a photograph of the full moon, which covers every pixel
// that the moon shading re-lights.
QImage DrawFacePicture(const MoonMap& map, int size);

}  // namespace lunacron::pictures
