#pragma once

#include "ui/tray_view.h"

namespace lunacron {

// The phase icon for a lunation fraction: fraction x 16, halves to even. A fraction
// outside 0..1 (the clock set back before the table) takes the nearest icon, 0 or 16.
int PhaseIconIndex(double fraction);

}  // namespace lunacron
