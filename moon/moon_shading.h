#pragma once

#include <cstdint>
#include <vector>

#include "ui/canvas.h"
#include "ui/pixel_image.h"

namespace lunacron {

// One row of the moon disc of a square face picture: columns first..last, both included.
struct DiscRow {
  int row = 0;
  int firstColumn = 0;
  int lastColumn = 0;
  double halfChord = 0;  // measured at the row's pixel centre
};

// The disc in the centre of a width x width picture, top row first: radius
// width / 4 (rounded), the rows from width / 4 to 3 * width / 4 - 1.
std::vector<DiscRow> DiscRows(int width);

// The position of a column across its disc row: about -1 at the row's left end, +1 at its right.
double DiscPosition(const DiscRow& row, int column, int width);

// The light factor, 0..1, of a disc pixel at position x across its row for lunation
// fraction f: 1 on the lit side (right while waxing, left while waning), a dark level
// on the other (0.4 at new moon, 0.2 at the quarters, 0 at full), a sine ramp between.
double LightFactor(double f, double x);

// A channel scaled by the factor, rounded halves to even.
std::uint8_t ShadeChannel(std::uint8_t value, double factor);
// A 0x00RRGGBB word with each channel scaled.
std::uint32_t ShadeWord(std::uint32_t word, double factor);

// Re-lights the moon disc of the face layer for lunation fraction f from the unshaded
// face picture `source`, and repaints the window. perPoint draws each disc pixel
// through the canvas (in pixel coordinates, left as they are); otherwise the disc
// pixels of windowImage are replaced where they are. Every other pixel of the face
// layer keeps its value. Unless the picture and the face layer are both
// FacePixels(nowSize) pixels square, no pixel is changed (so never for a number
// that is no size class).
void ShadeMoon(const PixelSource& source, Canvas& window, PixelTarget& windowImage, double f, bool perPoint,
               int nowSize);

}  // namespace lunacron
