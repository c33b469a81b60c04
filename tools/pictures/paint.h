#pragma once

#include <QColor>
#include <QPointF>
#include <vector>

#include "tools/pictures/moon_photo.h"

namespace lunacron::pictures {

// A colour with its alpha multiplied in; each channel 0..1.
struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;
};
Rgba Premultiplied(const QColor& colour);

// What a shape is filled with: one colour, a gradient or the moon photograph. Gradients are
// placed in the coordinates the shape is drawn in; their colours between the stops are mixed
// with alpha multiplied in, and beyond the first and last stop they keep the stop's colour.
class Paint {
 public:
  // A colour is a paint.
  Paint(const QColor& colour);
  Paint(Qt::GlobalColor colour) : Paint(QColor(colour)) {}

  // From `from` (0) to `to` (1), straight across.
  static Paint Linear(QPointF from, QPointF to);
  // From the centre (0) to the circle of `radius` (1).
  static Paint Radial(QPointF centre, double radius);
  // Round the centre, counter-clockwise on the screen from `startDegrees` (0 at 3 o'clock)
  // once round.
  static Paint Conical(QPointF centre, double startDegrees);
  // The photograph's grey at each pixel, opaque; in the picture's own pixels.
  static Paint Photograph(const GreyPicture& photo);

  // Stops in any order; at 0..1.
  Paint& SetColorAt(double at, const QColor& colour);

  bool IsSolid() const { return kind_ == Kind::kSolid; }
  // The colour at a point, in the coordinates the paint was placed in.
  Rgba At(QPointF p) const;

 private:
  enum class Kind { kSolid, kLinear, kRadial, kConical, kPhotograph };
  struct Stop {
    double at;
    Rgba colour;
  };
  explicit Paint(Kind kind) : kind_(kind) {}
  Rgba Gradient(double t) const;

  Kind kind_;
  Rgba solid_;
  QPointF from_, to_;  // the centre in from_ for radial and conical gradients
  double radius_ = 1;
  double startDegrees_ = 0;
  std::vector<Stop> stops_;
  const GreyPicture* photo_ = nullptr;
};

}  // namespace lunacron::pictures
