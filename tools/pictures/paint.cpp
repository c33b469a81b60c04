/*
 * Works out the colour of a paint at a point, for solid colours, three kinds of gradient and a
 * photograph. The static makers set the kind and its geometry, and SetColorAt adds the stops. For
 * a gradient, At turns the point into a position along it, and Gradient looks up the colour there.
 */
#include "tools/pictures/paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/pictures/portable_math.h"

namespace lunacron::pictures {

// A fully transparent colour becomes all zeros whatever its red, green and blue, so its hidden
// colour cannot tint a blend with another stop.
Rgba Premultiplied(const QColor& colour) {
  const double a = colour.alpha() / 255.0;
  return {colour.red() / 255.0 * a, colour.green() / 255.0 * a, colour.blue() / 255.0 * a, a};
}

Paint::Paint(const QColor& colour) : kind_(Kind::kSolid), solid_(Premultiplied(colour)) {}

Paint Paint::Linear(QPointF from, QPointF to) {
  Paint paint(Kind::kLinear);
  paint.from_ = from;
  paint.to_ = to;
  return paint;
}

Paint Paint::Radial(QPointF centre, double radius) {
  Paint paint(Kind::kRadial);
  paint.from_ = centre;
  paint.radius_ = radius;
  return paint;
}

Paint Paint::Conical(QPointF centre, double startDegrees) {
  Paint paint(Kind::kConical);
  paint.from_ = centre;
  paint.startDegrees_ = startDegrees;
  return paint;
}

// Keeps a pointer and no copy, so the photograph must outlive the paint and its copies.
Paint Paint::Photograph(const GreyPicture& photo) {
  Paint paint(Kind::kPhotograph);
  paint.photo_ = &photo;
  return paint;
}

Paint& Paint::SetColorAt(double at, const QColor& colour) {
  const Stop stop{at, Premultiplied(colour)};
  // A second stop at the same place replaces the first.
  const auto same = std::find_if(stops_.begin(), stops_.end(), [at](const Stop& s) { return s.at == at; });
  if (same != stops_.end()) {
    *same = stop;
  } else {
    // Keeps the stops in rising order however they are set, as the search in Gradient needs.
    stops_.insert(std::upper_bound(stops_.begin(), stops_.end(), at,
                                   [](double value, const Stop& s) { return value < s.at; }),
                  stop);
  }
  return *this;
}

Rgba Paint::Gradient(double t) const {
  if (stops_.empty()) return {};
  if (t <= stops_.front().at) return stops_.front().colour;
  if (t >= stops_.back().at) return stops_.back().colour;
  // Here t lies strictly between the first and last stops, so there is a stop on each side.
  // Between stops at 0.2 and 0.6, t = 0.3 gives w = 0.25.
  const auto after = std::upper_bound(stops_.begin(), stops_.end(), t,
                                      [](double value, const Stop& s) { return value < s.at; });
  const Stop& high = *after;
  const Stop& low = *(after - 1);
  const double w = (t - low.at) / (high.at - low.at);
  const auto mix = [w](double a, double b) { return a + (b - a) * w; };
  return {mix(low.colour.r, high.colour.r), mix(low.colour.g, high.colour.g),
          mix(low.colour.b, high.colour.b), mix(low.colour.a, high.colour.a)};
}

Rgba Paint::At(QPointF p) const {
  switch (kind_) {
    case Kind::kSolid:
      return solid_;
    case Kind::kLinear: {
      const QPointF d = to_ - from_;
      // Dividing the projection by the squared length gives 0 at from_ and 1 at to_. When both
      // points are the same, the position is 0 rather than a division by zero.
      const double length2 = d.x() * d.x() + d.y() * d.y();
      const QPointF q = p - from_;
      return Gradient(length2 > 0 ? (q.x() * d.x() + q.y() * d.y()) / length2 : 0);
    }
    case Kind::kRadial: {
      const QPointF q = p - from_;
      return Gradient(portable::Hypot(q.x(), q.y()) / radius_);
    }
    case Kind::kConical: {
      const QPointF q = p - from_;
      // Counter-clockwise on the screen, where y grows downwards.
      const double degrees = portable::Atan2(-q.y(), q.x()) * 180.0 / std::numbers::pi;
      // fmod keeps the sign of its first argument, so 720 is added to keep it from going negative,
      // which holds for starts up to 540. Straight down is -90; with a start of 90 that makes 540,
      // then 180, and so t = 0.5.
      const double turned = std::fmod(degrees - startDegrees_ + 720.0, 360.0);
      return Gradient(turned / 360.0);
    }
    case Kind::kPhotograph: {
      // The point is in the photograph's own pixels; outside it, the nearest edge pixel is used.
      const int column = std::clamp(static_cast<int>(std::floor(p.x())), 0, photo_->size - 1);
      const int row = std::clamp(static_cast<int>(std::floor(p.y())), 0, photo_->size - 1);
      const double grey = std::clamp(std::round(photo_->At(column, row)), 0.0, 255.0) / 255.0;
      return {grey, grey, grey, 1};
    }
  }
  return {};
}

}  // namespace lunacron::pictures
