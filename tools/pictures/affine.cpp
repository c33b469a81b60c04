/*
 * Builds, chains and inverts the affine maps that place shapes on a picture.
 */
#include "tools/pictures/affine.h"

#include <numbers>

#include "tools/pictures/portable_math.h"

namespace lunacron::pictures {

// Points act as row vectors, so the matrix of `first` stands on the left; its shift is also
// carried through `then`.
Affine Affine::Compose(const Affine& first, const Affine& then) {
  return {first.m11 * then.m11 + first.m12 * then.m21,
          first.m11 * then.m12 + first.m12 * then.m22,
          first.m21 * then.m11 + first.m22 * then.m21,
          first.m21 * then.m12 + first.m22 * then.m22,
          first.dx * then.m11 + first.dy * then.m21 + then.dx,
          first.dx * then.m12 + first.dy * then.m22 + then.dy};
}

Affine Affine::Translation(QPointF by) { return {1, 0, 0, 1, by.x(), by.y()}; }

Affine Affine::Rotation(double degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  const double c = portable::Cos(a);
  const double s = portable::Sin(a);
  // At 90 degrees (1, 0) goes to (0, 1), which is downwards on the screen.
  return {c, s, -s, c, 0, 0};
}

Affine Affine::Scaling(double factor) { return {factor, 0, 0, factor, 0, 0}; }

Affine Affine::Inverted() const {
  // Must not be zero; turns and shifts have a determinant of 1, up to rounding.
  const double det = m11 * m22 - m12 * m21;
  const double i11 = m22 / det;
  const double i12 = -m12 / det;
  const double i21 = -m21 / det;
  const double i22 = m11 / det;
  // The shift is undone after the turn, so it passes through the inverse matrix with its sign
  // changed.
  return {i11, i12, i21, i22, -(dx * i11 + dy * i21), -(dx * i12 + dy * i22)};
}

}  // namespace lunacron::pictures
