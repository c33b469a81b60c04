#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>
#include <vector>

#include "tools/pictures/path.h"

namespace lunacron::pictures {

// How much of a pixel a shape covers is found by sampling: kSamples x kSamples points spread
// evenly over the pixel, each either inside or outside, counted exactly.
constexpr int kSamples = 16;
constexpr int kSamplesPerPixel = kSamples * kSamples;

// A stretch [from, to) of a horizontal line, in pixels.
struct Interval {
  double from = 0;
  double to = 0;
};

// A shape in the pixels of the picture: where it may lie, and the stretches it covers on the
// horizontal line at y.
class Shape {
 public:
  virtual ~Shape() = default;
  virtual QRectF Bounds() const = 0;
  virtual void Intervals(double y, std::vector<Interval>& out) const = 0;
};

// The inside of closed polylines (open ones are closed), by the even-odd rule.
class FilledPolylines : public Shape {
 public:
  explicit FilledPolylines(const std::vector<Polyline>& lines);
  QRectF Bounds() const override { return bounds_; }
  void Intervals(double y, std::vector<Interval>& out) const override;

 private:
  struct Edge {
    QPointF a, b;
  };
  std::vector<Edge> edges_;
  QRectF bounds_;
  mutable std::vector<double> crossings_;
};

// The points within width / 2 of polylines: a stroke with round ends and round joins.
class StrokedPolylines : public Shape {
 public:
  StrokedPolylines(const std::vector<Polyline>& lines, double width);
  QRectF Bounds() const override { return bounds_; }
  void Intervals(double y, std::vector<Interval>& out) const override;

 private:
  struct Segment {
    QPointF a, b;
    double top, bottom;  // its reach in y, the radius included
  };
  std::vector<Segment> segments_;
  double radius_;
  QRectF bounds_;
};

// A disc, or with an inner radius above 0 the ring between the two circles.
class Ring : public Shape {
 public:
  Ring(QPointF centre, double inner, double outer) : centre_(centre), inner_(inner), outer_(outer) {}
  QRectF Bounds() const override;
  void Intervals(double y, std::vector<Interval>& out) const override;

 private:
  QPointF centre_;
  double inner_, outer_;
};

// For each pixel of `area`, how many of its samples lie in the shape: 0..kSamplesPerPixel.
struct Coverage {
  QRect area;
  std::vector<int> counts;  // row by row

  int At(int x, int y) const {
    return counts[static_cast<std::size_t>(y - area.top()) * area.width() + (x - area.left())];
  }
};
Coverage Cover(const Shape& shape, QSize picture);

}  // namespace lunacron::pictures
