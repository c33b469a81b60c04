#pragma once

#include <QPointF>
#include <QRectF>
#include <vector>

#include "tools/pictures/affine.h"

namespace lunacron::pictures {

// A run of straight pieces; a closed one returns from its last point to its first.
struct Polyline {
  std::vector<QPointF> points;
  bool closed = false;
};

// An outline of straight pieces and Bezier curves, in sub-paths each begun by MoveTo.
class Path {
 public:
  void MoveTo(QPointF p);
  void LineTo(QPointF p);
  void QuadTo(QPointF control, QPointF end);
  void CubicTo(QPointF control1, QPointF control2, QPointF end);
  void Close();
  // An ellipse in `box` as a closed sub-path of four cubic arcs, from its right-hand end.
  void AddEllipse(const QRectF& box);
  void AddPath(const Path& other);

  Path Mapped(const Affine& map) const;

  // The path as polylines under `map`, each curve cut into pieces of about a quarter pixel.
  std::vector<Polyline> Flattened(const Affine& map = {}) const;

  // The point at `fraction` (0..1) of the first sub-path's length, and its direction of travel
  // there (a unit vector).
  QPointF PointAtFraction(double fraction) const;
  QPointF DirectionAtFraction(double fraction) const;

 private:
  enum class Kind { kMove, kLine, kCubic, kClose };
  struct Element {
    Kind kind;
    QPointF c1, c2, end;  // the controls only for kCubic
  };
  std::vector<Element> elements_;
  QPointF current_;
  QPointF start_;
};

}  // namespace lunacron::pictures
