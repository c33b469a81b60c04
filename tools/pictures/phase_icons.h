#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

#include "tools/pictures/moon_map.h"
#include "tools/pictures/moon_photo.h"
#include "ui/tray_view.h"

namespace lunacron::pictures {

constexpr int kPhaseIconCount = kLastPhaseIcon + 1;
constexpr int kPhaseIconSize = 16;

// The standard 16-colour palette, in its usual order (black, maroon, ..., white).
QList<QRgb> StandardSixteenColours();

// The opaque disc shared by every phase icon: the width of each row, top to bottom, centred.
inline constexpr int kPhaseIconRowWidths[kPhaseIconSize] = {4,  8,  10, 12, 14, 14, 16, 16,
                                                            16, 16, 14, 14, 12, 10, 8,  4};
bool InPhaseIconDisc(int column, int row);

// The shared mask: a 1-bit picture, white on the disc and black outside.
QImage PhaseIconMask();

// The photograph that the phase icons show: the disc inside their rim.
GreyPicture PhaseIconPhoto(const MoonMap& map);

// Phase icon `index` (0..16), the moon at lunation fraction index / 16: an 8-bit picture with
// the standard 16 colours as its palette, black outside the disc. The rim of the disc is black;
// inside it the dark part is black and the lit part a moon texture in grey, light grey and
// white; waxing moons are lit from the right, waning ones from the left.
QImage DrawPhaseIcon(const GreyPicture& photo, int index);

}  // namespace lunacron::pictures
