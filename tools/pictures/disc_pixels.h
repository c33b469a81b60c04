#pragma once

namespace lunacron::pictures {

// The pixels of a face picture of `size` pixels square that the moon shading re-lights:
// rows size/4 .. 3size/4 - 1, and in row i the columns from nearest(size/2 - h) to
// nearest(size/2 + h), h = sqrt(e^2 - (i + 0.5 - size/2)^2), e = nearest(size/4),
// halves rounded to even.
bool IsRelitDiscPixel(int size, int column, int row);

// The radius of the moon photograph in a face picture: a quarter of its width.
inline double MoonRadius(int size) { return size / 4.0; }

}  // namespace lunacron::pictures
