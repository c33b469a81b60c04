#pragma once

#include <QPointF>

namespace lunacron::pictures {

// A map of the plane: x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy.
struct Affine {
  double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;

  QPointF Map(QPointF p) const { return {m11 * p.x() + m21 * p.y() + dx, m12 * p.x() + m22 * p.y() + dy}; }

  // The map that applies `first`, then `then`.
  static Affine Compose(const Affine& first, const Affine& then);
  static Affine Translation(QPointF by);
  // Turned by `degrees` clockwise on the screen (y grows downwards).
  static Affine Rotation(double degrees);
  static Affine Scaling(double factor);

  Affine Inverted() const;
};

}  // namespace lunacron::pictures
