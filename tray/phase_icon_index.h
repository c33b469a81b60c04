#pragma once

namespace lunacron {

// The number of the last phase icon: Image1(0) .. Image1(16).
inline constexpr int kLastPhaseIcon = 16;

// The phase icon for a lunation fraction: fraction x 16, halves to even. A fraction
// outside 0..1 (the clock set back before the table) takes the nearest icon, 0 or 16.
int PhaseIconIndex(double fraction);

}  // namespace lunacron
