#include "tray/phase_icon_index.h"

#include <cmath>

namespace lunacron {

int PhaseIconIndex(double fraction) {
  if (!(fraction > 0)) return 0;  // also a fraction that is not a number
  if (fraction >= 1) return kLastPhaseIcon;
  // nearbyint rounds halves to even in the default rounding mode.
  return static_cast<int>(std::nearbyint(fraction * kLastPhaseIcon));
}

}  // namespace lunacron
