#pragma once

#include <QIcon>
#include <QImage>

namespace lunacron {

// The built-in pictures, compiled into the program.

// Face picture of size class k = 0, 1, 2 (60, 120, 240 pixels square), as RGB32. Stored as an
// 8-bit bitmap with a 256-colour palette. A null image for any other k.
QImage BuiltInFacePicture(int k);

// Phase icon `index` = 0..16 (the moon at lunation fraction index / 16), 16 x 16 ARGB32:
// the standard 16 colours on the shared disc, transparent outside it. Stored as a 4-bit
// bitmap with the 16-colour palette and one shared 1-bit mask. A null image for any other index.
QImage PhaseIcon(int index);

// The program icon, a moon with two gold clock hands, in 32 and 16 pixels.
QIcon ProgramIcon();

}  // namespace lunacron
