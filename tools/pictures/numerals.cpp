/*
 * Draws whole numbers as strokes along fixed lines and curves. NumeralPath sets the digits side by
 * side and centres the row on the origin; DrawNumeral scales that path to pixels, moves it into
 * place and strokes it two or three times. The order of the strokes matters, because the narrower
 * figure must cover the middle of the wider edge, and both must lie over the shadow.
 */
#include "tools/pictures/numerals.h"

#include <QString>

namespace lunacron::pictures {

namespace {

// Digit boxes: 6 units wide (the one is narrower), with a small gap between digits.
constexpr double kDigitWidth = 6.0;
// The strokes of the 1 reach only from 0.4 to 2.6, so a full box would leave too wide a space
// after it.
constexpr double kOneWidth = 4.0;
constexpr double kDigitGap = 0.6;

// Here y grows downwards, with the top of the figures near 0.5 and their foot near 9.5. A value
// outside 0 to 9 gives an empty path.
Path Digit(int digit) {
  Path p;
  switch (digit) {
    case 0:
      p.AddEllipse(QRectF(0.7, 0.5, 4.6, 9.0));
      break;
    case 1:
      p.MoveTo({0.4, 2.3});
      p.LineTo({2.6, 0.5});
      p.LineTo({2.6, 9.5});
      break;
    case 2:
      p.MoveTo({0.8, 2.7});
      p.CubicTo({0.9, 0.0}, {5.3, 0.0}, {5.2, 2.9});
      p.CubicTo({5.1, 5.0}, {1.9, 6.9}, {0.7, 9.5});
      p.LineTo({5.4, 9.5});
      break;
    case 3:
      p.MoveTo({0.9, 1.7});
      p.CubicTo({2.1, 0.0}, {5.4, 0.3}, {5.1, 2.7});
      p.CubicTo({4.9, 4.2}, {3.6, 4.7}, {2.4, 4.8});
      p.CubicTo({4.3, 4.8}, {5.5, 5.9}, {5.4, 7.2});
      p.CubicTo({5.3, 10.0}, {1.5, 10.1}, {0.6, 8.3});
      break;
    case 4:
      p.MoveTo({4.1, 9.5});
      p.LineTo({4.1, 0.5});
      p.LineTo({0.5, 6.9});
      p.LineTo({5.6, 6.9});
      break;
    case 5:
      p.MoveTo({5.1, 0.5});
      p.LineTo({1.5, 0.5});
      p.LineTo({1.0, 4.5});
      p.CubicTo({2.6, 3.3}, {5.6, 3.7}, {5.5, 6.6});
      p.CubicTo({5.4, 10.0}, {1.5, 10.1}, {0.6, 8.4});
      break;
    case 6:
      p.MoveTo({4.9, 1.0});
      p.CubicTo({2.2, -0.3}, {0.6, 2.6}, {0.7, 6.6});
      p.AddEllipse(QRectF(0.7, 4.3, 4.7, 5.2));
      break;
    case 7:
      p.MoveTo({0.6, 0.5});
      p.LineTo({5.4, 0.5});
      p.CubicTo({3.7, 3.0}, {2.6, 6.0}, {2.4, 9.5});
      break;
    case 8:
      p.AddEllipse(QRectF(1.1, 0.5, 3.8, 4.3));
      p.AddEllipse(QRectF(0.6, 4.8, 4.8, 4.7));
      break;
    case 9:
      p.AddEllipse(QRectF(0.6, 0.5, 4.7, 5.2));
      p.MoveTo({5.3, 3.4});
      p.CubicTo({5.4, 7.4}, {3.8, 10.3}, {1.1, 9.0});
      break;
    default:
      break;
  }
  return p;
}

}  // namespace

Path NumeralPath(int number) {
  // The left edge of the next box. For 12, the 2 starts at 4.6 and x ends at 11.2; without the
  // last gap the width is 10.6, so the path moves left by 5.3.
  Path path;
  double x = 0;
  const QString digits = QString::number(number);
  for (const QChar c : digits) {
    const int digit = c.digitValue();
    path.AddPath(Digit(digit).Mapped(Affine::Translation({x, 0})));
    x += (digit == 1 ? kOneWidth : kDigitWidth) + kDigitGap;
  }
  const double width = x - kDigitGap;
  return path.Mapped(Affine::Translation({-width / 2, -kDigitHeight / 2}));
}

void DrawNumeral(Canvas& canvas, int number, QPointF centre, const NumeralStyle& style) {
  // The path is centred on the origin, so scaling keeps it centred and its middle lands on
  // `centre`.
  const double scale = style.height / kDigitHeight;
  const Path path =
      NumeralPath(number).Mapped(Affine::Compose(Affine::Scaling(scale), Affine::Translation(centre)));
  // A figure of 3 pixels with an edge of 1 gives a stroke of 5, of which the figure then covers
  // the middle 3.
  const double outer = style.figureWidth + 2 * style.edgeWidth;
  if (style.shadow.alpha() > 0) {
    canvas.Stroke(path.Mapped(Affine::Translation(style.shadowOffset)), outer, style.shadow);
  }
  canvas.Stroke(path, outer, style.edge);
  canvas.Stroke(path, style.figureWidth, style.figure);
}

}  // namespace lunacron::pictures
