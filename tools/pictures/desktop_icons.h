#pragma once

#include <QImage>
#include <QString>
#include <array>

#include "tools/pictures/moon_map.h"

namespace lunacron::pictures {

// The sizes of the desktop's icon theme drawn from the face; the 16- and 32-pixel icons are the
// program icons, whose plainer drawing stays legible there.
inline constexpr std::array<int, 4> kDesktopIconSizes = {48, 64, 128, 256};

// lunacron-48.png .. lunacron-256.png
QString DesktopIconFileName(int size);

// The face of `size` pixels with two gold hands at ten past ten, transparent outside the dial.
QImage DrawDesktopIcon(const MoonMap& map, int size);

// Writes every desktop icon into `folder`; false, with the failing path in `failed`, when one
// cannot be written.
bool WriteDesktopIcons(const MoonMap& map, const QString& folder, QString& failed);

}  // namespace lunacron::pictures
