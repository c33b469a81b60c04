#pragma once

#include <QColor>
#include <QPointF>

#include "tools/pictures/canvas.h"
#include "tools/pictures/path.h"

namespace lunacron::pictures {

// The height of a digit's box in the units of the numeral paths.
constexpr double kDigitHeight = 10.0;

// The centre line of a whole number's digits, drawn as vector strokes so that no font is
// needed: each digit in a box kDigitHeight high, the boxes side by side, the whole centred
// on the origin.
Path NumeralPath(int number);

// How a numeral is drawn: a light figure with a coloured edge over a soft shadow.
struct NumeralStyle {
  double height = 20;      // pixels from the top to the bottom of a digit
  double figureWidth = 3;  // the light stroke, pixels
  double edgeWidth = 1;    // the edge on each side of the figure, pixels
  QColor figure;
  QColor edge;
  QColor shadow;  // transparent for none
  QPointF shadowOffset;
};

void DrawNumeral(Canvas& canvas, int number, QPointF centre, const NumeralStyle& style);

}  // namespace lunacron::pictures
