#pragma once

namespace lunacron {

// A full turn of the lunation for the lit share and the light factor: 2 pi cut
// after the seventh decimal, as written.
inline constexpr double kLunationTurn = 6.2831853;

}  // namespace lunacron
