#pragma once

#include <QPointF>
#include <numbers>

#include "tools/pictures/portable_math.h"

namespace lunacron::pictures {

// The circles of a face picture of `size` pixels square, in pixels from the picture's centre.
struct DialGeometry {
  int size = 240;
  double outer = 120;         // the dial's edge, touching the picture's sides
  double bezelInner = 116.5;  // the gold bezel lies between here and the edge
  double moon = 60;           // the photograph's radius
  double blackRim = 2;        // width of the black circle round the photograph
  double glow = 11;           // width of the light glow outside the black circle
  double numeralRadius = 94;  // where the numerals' centres lie
  double numeralHeight = 21;
  bool simplified = false;  // the smallest picture: fewer, plainer shapes

  QPointF Centre() const { return {size / 2.0, size / 2.0}; }
  double RingInner() const { return moon + blackRim + glow; }
  // The point at `radius` and `degrees` clockwise from the top.
  QPointF At(double radius, double degrees) const {
    const double a = degrees * std::numbers::pi / 180.0;
    return Centre() + QPointF(radius * portable::Sin(a), -radius * portable::Cos(a));
  }
  // The angle of month m's numeral, degrees clockwise from the top.
  static double MonthAngle(int month) { return (month - 1) * 30.0; }
};

// Each size is laid out for itself: the numerals stay legible when the picture is small.
inline DialGeometry DialGeometryFor(int size) {
  DialGeometry g;
  g.size = size;
  g.outer = size / 2.0;
  g.moon = size / 4.0;
  if (size >= 240) {
    g.bezelInner = g.outer - 3.5;
    g.blackRim = 2.0;
    g.glow = 10.0;
    g.numeralHeight = 21.0;
  } else if (size >= 120) {
    g.bezelInner = g.outer - 2.2;
    g.blackRim = 1.3;
    g.glow = 5.0;
    g.numeralHeight = 11.5;
  } else {
    g.bezelInner = g.outer - 1.3;
    g.blackRim = 1.25;
    g.glow = 2.6;
    g.numeralHeight = 6.6;
    g.simplified = true;
  }
  g.numeralRadius = (g.RingInner() + g.bezelInner) / 2 + size / 240.0;
  return g;
}

}  // namespace lunacron::pictures
