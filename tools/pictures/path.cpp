/*
 * Records outlines as moves, lines, cubics and closes, and turns them into polylines. The drawing
 * calls append elements and keep the current point and the sub-path's start, from which later
 * calls carry on. Flattening maps the points first and cuts the curves afterwards, so that the
 * piece length holds in the result's units whatever the map's scale. The fraction queries flatten
 * the unmapped path anew at each call and walk along its first polyline.
 */
#include "tools/pictures/path.h"

#include <algorithm>
#include <cmath>

#include "tools/pictures/portable_math.h"

namespace lunacron::pictures {

namespace {

// The longest straight piece of a flattened curve, in the units of the map's result.
constexpr double kPieceLength = 0.25;
// Limits the points of one curve: beyond a reach of 4096 * 0.25 = 1024 units the pieces grow
// longer instead of more numerous.
constexpr int kMostPieces = 4096;
// The control points of a quarter ellipse lie this far along the tangents, in radii.
constexpr double kKappa = 0.5522847498307936;

double Distance(QPointF a, QPointF b) { return portable::Hypot(b.x() - a.x(), b.y() - a.y()); }

// The four weights add up to 1; halfway they are 1/8, 3/8, 3/8 and 1/8.
QPointF CubicAt(QPointF p0, QPointF c1, QPointF c2, QPointF p3, double t) {
  const double u = 1 - t;
  const double a = u * u * u;
  const double b = 3 * u * u * t;
  const double c = 3 * u * t * t;
  const double d = t * t * t;
  return {a * p0.x() + b * c1.x() + c * c2.x() + d * p3.x(),
          a * p0.y() + b * c1.y() + c * c2.y() + d * p3.y()};
}

struct Walk {
  QPointF point;
  QPointF direction;
};

Walk WalkAlong(const Polyline& line, double fraction) {
  const std::vector<QPointF>& p = line.points;
  // Without a piece there is no direction, so it points right; no points at all give the origin.
  if (p.size() < 2) return {p.empty() ? QPointF() : p[0], QPointF(1, 0)};
  double total = 0;
  for (std::size_t i = 1; i < p.size(); ++i) total += Distance(p[i - 1], p[i]);
  const double wanted = std::clamp(fraction, 0.0, 1.0) * total;
  double walked = 0;
  for (std::size_t i = 1; i < p.size(); ++i) {
    const double length = Distance(p[i - 1], p[i]);
    // Repeated points make pieces without length, which would divide by zero below.
    if (length == 0) continue;
    // The last piece is taken even if rounding leaves the walked length just short of the wanted
    // one.
    if (walked + length >= wanted || i + 1 == p.size()) {
      const double t = std::clamp((wanted - walked) / length, 0.0, 1.0);
      const QPointF along = (p[i] - p[i - 1]) / length;
      return {p[i - 1] + (p[i] - p[i - 1]) * t, along};
    }
    walked += length;
  }
  // Reached when all the pieces have length zero.
  return {p.back(), QPointF(1, 0)};
}

}  // namespace

void Path::MoveTo(QPointF p) {
  elements_.push_back({Kind::kMove, {}, {}, p});
  current_ = start_ = p;
}

void Path::LineTo(QPointF p) {
  elements_.push_back({Kind::kLine, {}, {}, p});
  current_ = p;
}

// Starts from the current point: from (0, 0) with control (3, 3) and end (6, 0), the cubic's
// controls are (2, 2) and (4, 2).
void Path::QuadTo(QPointF control, QPointF end) {
  // The same curve as a cubic: its controls two thirds of the way towards the quadratic's.
  CubicTo(current_ + (control - current_) * (2.0 / 3.0), end + (control - end) * (2.0 / 3.0), end);
}

void Path::CubicTo(QPointF control1, QPointF control2, QPointF end) {
  elements_.push_back({Kind::kCubic, control1, control2, end});
  current_ = end;
}

// The element carries the sub-path's start as its end, so that drawing and flattening both
// continue from there.
void Path::Close() {
  elements_.push_back({Kind::kClose, {}, {}, start_});
  current_ = start_;
}

// With y growing downwards the arcs run right, top, left, bottom, counter-clockwise on the screen.
// On a circle, a fraction of 0.25 is therefore its top.
void Path::AddEllipse(const QRectF& box) {
  const double rx = box.width() / 2;
  const double ry = box.height() / 2;
  const QPointF c = box.center();
  const double kx = rx * kKappa;
  const double ky = ry * kKappa;
  MoveTo({c.x() + rx, c.y()});
  CubicTo({c.x() + rx, c.y() - ky}, {c.x() + kx, c.y() - ry}, {c.x(), c.y() - ry});
  CubicTo({c.x() - kx, c.y() - ry}, {c.x() - rx, c.y() - ky}, {c.x() - rx, c.y()});
  CubicTo({c.x() - rx, c.y() + ky}, {c.x() - kx, c.y() + ry}, {c.x(), c.y() + ry});
  CubicTo({c.x() + kx, c.y() + ry}, {c.x() + rx, c.y() + ky}, {c.x() + rx, c.y()});
  Close();
}

// Takes over the other path's current point and start as well, so that a following LineTo or Close
// continues its last sub-path.
void Path::AddPath(const Path& other) {
  elements_.insert(elements_.end(), other.elements_.begin(), other.elements_.end());
  current_ = other.current_;
  start_ = other.start_;
}

// An affine map of a Bezier curve is the curve of its mapped control points, so mapping these is
// enough. The current point and the start are mapped too, so that drawing can go on in the new
// coordinates.
Path Path::Mapped(const Affine& map) const {
  Path mapped = *this;
  for (Element& e : mapped.elements_) {
    e.c1 = map.Map(e.c1);
    e.c2 = map.Map(e.c2);
    e.end = map.Map(e.end);
  }
  mapped.current_ = map.Map(current_);
  mapped.start_ = map.Map(start_);
  return mapped;
}

std::vector<Polyline> Path::Flattened(const Affine& map) const {
  std::vector<Polyline> lines;
  // The mapped end of the previous element, where the next piece starts.
  QPointF at;
  for (const Element& e : elements_) {
    const QPointF end = map.Map(e.end);
    // A piece after a closed sub-path begins a new one where that one began.
    if (e.kind == Kind::kMove || lines.empty() || lines.back().closed) {
      lines.push_back({{e.kind == Kind::kMove ? end : at}, false});
      if (e.kind == Kind::kMove) {
        at = end;
        continue;
      }
    }
    Polyline& line = lines.back();
    switch (e.kind) {
      case Kind::kMove:
        break;
      case Kind::kLine:
        line.points.push_back(end);
        break;
      case Kind::kCubic: {
        const QPointF c1 = map.Map(e.c1);
        const QPointF c2 = map.Map(e.c2);
        // The control polygon is at least as long as the curve, so the pieces average no more than
        // kPieceLength: a reach of 10 gives 40. They are equal steps of t, not of length.
        const double reach = Distance(at, c1) + Distance(c1, c2) + Distance(c2, end);
        const int pieces = std::clamp(static_cast<int>(std::ceil(reach / kPieceLength)), 1, kMostPieces);
        for (int i = 1; i < pieces; ++i)
          line.points.push_back(CubicAt(at, c1, c2, end, static_cast<double>(i) / pieces));
        // The end is added as it is, not computed from the weights, so that adjoining pieces meet
        // exactly.
        line.points.push_back(end);
        break;
      }
      case Kind::kClose:
        // Adds no point: the flag alone stands for the piece back to the first point.
        line.closed = true;
        break;
    }
    at = end;
  }
  return lines;
}

QPointF Path::PointAtFraction(double fraction) const {
  const std::vector<Polyline> lines = Flattened();
  return lines.empty() ? QPointF() : WalkAlong(lines.front(), fraction).point;
}

QPointF Path::DirectionAtFraction(double fraction) const {
  const std::vector<Polyline> lines = Flattened();
  return lines.empty() ? QPointF(1, 0) : WalkAlong(lines.front(), fraction).direction;
}

}  // namespace lunacron::pictures
