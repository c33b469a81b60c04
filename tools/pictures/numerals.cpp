#include "tools/pictures/numerals.h"

#include <QPen>
#include <QString>
#include <QTransform>

namespace lunacron::pictures {

namespace {

// Digit boxes: 6 units wide (the one is narrower), with a small gap between digits.
constexpr double kDigitWidth = 6.0;
constexpr double kOneWidth = 4.0;
constexpr double kDigitGap = 0.6;

QPainterPath Digit(int digit) {
  QPainterPath p;
  switch (digit) {
    case 0:
      p.addEllipse(QRectF(0.7, 0.5, 4.6, 9.0));
      break;
    case 1:
      p.moveTo(0.4, 2.3);
      p.lineTo(2.6, 0.5);
      p.lineTo(2.6, 9.5);
      break;
    case 2:
      p.moveTo(0.8, 2.7);
      p.cubicTo(0.9, 0.0, 5.3, 0.0, 5.2, 2.9);
      p.cubicTo(5.1, 5.0, 1.9, 6.9, 0.7, 9.5);
      p.lineTo(5.4, 9.5);
      break;
    case 3:
      p.moveTo(0.9, 1.7);
      p.cubicTo(2.1, 0.0, 5.4, 0.3, 5.1, 2.7);
      p.cubicTo(4.9, 4.2, 3.6, 4.7, 2.4, 4.8);
      p.cubicTo(4.3, 4.8, 5.5, 5.9, 5.4, 7.2);
      p.cubicTo(5.3, 10.0, 1.5, 10.1, 0.6, 8.3);
      break;
    case 4:
      p.moveTo(4.1, 9.5);
      p.lineTo(4.1, 0.5);
      p.lineTo(0.5, 6.9);
      p.lineTo(5.6, 6.9);
      break;
    case 5:
      p.moveTo(5.1, 0.5);
      p.lineTo(1.5, 0.5);
      p.lineTo(1.0, 4.5);
      p.cubicTo(2.6, 3.3, 5.6, 3.7, 5.5, 6.6);
      p.cubicTo(5.4, 10.0, 1.5, 10.1, 0.6, 8.4);
      break;
    case 6:
      p.moveTo(4.9, 1.0);
      p.cubicTo(2.2, -0.3, 0.6, 2.6, 0.7, 6.6);
      p.addEllipse(QRectF(0.7, 4.3, 4.7, 5.2));
      break;
    case 7:
      p.moveTo(0.6, 0.5);
      p.lineTo(5.4, 0.5);
      p.cubicTo(3.7, 3.0, 2.6, 6.0, 2.4, 9.5);
      break;
    case 8:
      p.addEllipse(QRectF(1.1, 0.5, 3.8, 4.3));
      p.addEllipse(QRectF(0.6, 4.8, 4.8, 4.7));
      break;
    case 9:
      p.addEllipse(QRectF(0.6, 0.5, 4.7, 5.2));
      p.moveTo(5.3, 3.4);
      p.cubicTo(5.4, 7.4, 3.8, 10.3, 1.1, 9.0);
      break;
    default:
      break;
  }
  return p;
}

}  // namespace

QPainterPath NumeralPath(int number) {
  QPainterPath path;
  double x = 0;
  const QString digits = QString::number(number);
  for (const QChar c : digits) {
    const int digit = c.digitValue();
    path.addPath(Digit(digit).translated(x, 0));
    x += (digit == 1 ? kOneWidth : kDigitWidth) + kDigitGap;
  }
  const double width = x - kDigitGap;
  return path.translated(-width / 2, -kDigitHeight / 2);
}

void DrawNumeral(QPainter& painter, int number, QPointF centre, const NumeralStyle& style) {
  const double scale = style.height / kDigitHeight;
  const QPainterPath path = QTransform::fromScale(scale, scale).map(NumeralPath(number)).translated(centre);
  const auto stroke = [&](const QPainterPath& p, const QColor& colour, double width) {
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.strokePath(p, pen);
  };
  const double outer = style.figureWidth + 2 * style.edgeWidth;
  if (style.shadow.alpha() > 0) stroke(path.translated(style.shadowOffset), style.shadow, outer);
  stroke(path, style.edge, outer);
  stroke(path, style.figure, style.figureWidth);
}

}  // namespace lunacron::pictures
