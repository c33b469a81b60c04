#include "tools/pictures/program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/pictures/moon_photo.h"

namespace lunacron::pictures {

namespace {

const QColor kGold(236, 190, 40);
const QColor kGoldEdge(70, 44, 0);
const QColor kOutline(24, 24, 34);

// The hands show ten past ten: the short one towards 10, the long one towards 2.
constexpr double kShortHandDegrees = 305.0;
constexpr double kLongHandDegrees = 60.0;

QImage GreyImage(const GreyPicture& photo) {
  QImage image(photo.size, photo.size, QImage::Format_RGB32);
  for (int row = 0; row < photo.size; ++row) {
    for (int column = 0; column < photo.size; ++column) {
      const int g = std::clamp(static_cast<int>(std::lround(photo.At(column, row))), 0, 255);
      image.setPixel(column, row, qRgb(g, g, g));
    }
  }
  return image;
}

// A tapered hand from the centre to `length` at `degrees` clockwise from the top.
QPainterPath Hand(QPointF centre, double length, double width, double degrees) {
  QPainterPath hand;
  hand.moveTo(-width / 2, width * 0.8);
  hand.lineTo(-width * 0.32, -length);
  hand.lineTo(width * 0.32, -length);
  hand.lineTo(width / 2, width * 0.8);
  hand.closeSubpath();
  QTransform place;
  place.translate(centre.x(), centre.y());
  place.rotate(degrees);
  return place.map(hand);
}

}  // namespace

QImage DrawProgramIcon(const MoonMap& map, int size) {
  const double centre = size / 2.0;
  const double radius = centre - 0.5;
  const bool small = size < 24;
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);

  const GreyPicture photo = RenderMoonPhoto(map, size, {centre, centre}, radius);
  painter.setPen(QPen(kOutline, small ? 0.9 : 1.0));
  painter.setBrush(QBrush(GreyImage(photo)));
  painter.drawEllipse(QPointF(centre, centre), radius - 0.5, radius - 0.5);

  const QPointF middle(centre, centre);
  const double edge = small ? 0.6 : 1.0;
  const QPen edgePen(kGoldEdge, edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  const double width = small ? 2.1 : 3.6;
  const QPainterPath shortHand = Hand(middle, radius * 0.52, width, kShortHandDegrees);
  const QPainterPath longHand = Hand(middle, radius * 0.8, width * 0.85, kLongHandDegrees);
  painter.setPen(edgePen);
  painter.setBrush(kGold);
  painter.drawPath(shortHand);
  painter.drawPath(longHand);
  painter.drawEllipse(middle, width * (small ? 0.45 : 0.55), width * (small ? 0.45 : 0.55));
  painter.end();
  return icon.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace lunacron::pictures
