#pragma once

#include "ui/canvas.h"
#include "ui/pixel_image.h"

namespace lunacron {

// Antialiased strokes and fills in pixel words, as cheap as the arithmetic allows: only the
// pixels near the shape are visited. Coordinates are pixels, with pixel x, y centred at (x, y).
// Each pixel takes the colour by the share of it that the shape covers, judged from its
// centre's distance to the shape's edge (a box filter one pixel wide); a pixel on the edge is
// half covered. Pixels outside the rows are left alone, and so is each word's top byte.

// A line from a to b with round ends, `width` pixels wide; a dot where a and b are one point.
void StrokeSegment(PixelRows target, Point a, Point b, double width, Rgb colour);
// The outline of a circle, `width` pixels wide, centred on its radius.
void StrokeCircle(PixelRows target, Point centre, double radius, double width, Rgb colour);
// The disc inside a circle.
void FillDisc(PixelRows target, Point centre, double radius, Rgb colour);

}  // namespace lunacron
