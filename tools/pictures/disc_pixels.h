#pragma once

namespace lunacron::pictures {

// The pixels of a face picture of `size` pixels square that the moon shading re-lights.
bool IsRelitDiscPixel(int size, int column, int row);

// The radius of the moon photograph in a face picture: a quarter of its width.
inline double MoonRadius(int size) { return size / 4.0; }

}  // namespace lunacron::pictures
