#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <vector>

#include "tools/pictures/affine.h"
#include "tools/pictures/coverage.h"
#include "tools/pictures/paint.h"
#include "tools/pictures/path.h"

namespace lunacron::pictures {

// A picture drawn shape by shape, each laid over what lies beneath by how much of every pixel it
// covers. The generator's own arithmetic decides every pixel: sampled coverage, colours in
// doubles with alpha multiplied in, rounded once to 8 bits at the end. So the pictures come
// out the same on every processor, whatever Qt's drawing code would choose there.
//
// Shapes are placed through the current map, which only turns and shifts: circles stay round.
class Canvas {
 public:
  Canvas(int width, int height, const QColor& background);

  int Width() const { return width_; }
  int Height() const { return height_; }

  void Save();
  void Restore();
  void Translate(QPointF by);
  void Rotate(double degrees);  // clockwise on the screen

  void Fill(const Path& path, const Paint& paint);
  // A stroke of `width` with round ends and joins.
  void Stroke(const Path& path, double width, const Paint& paint);
  void StrokeLine(QPointF from, QPointF to, double width, const Paint& paint);
  void FillCircle(QPointF centre, double radius, const Paint& paint);
  // The ring of `width` centred on the circle.
  void StrokeCircle(QPointF centre, double radius, double width, const Paint& paint);
  // An 8-bit picture laid whole pixels at `at`, its alpha kept; the map does not apply.
  void DrawImage(QPoint at, const QImage& image);

  // Format_RGB32 (the alpha dropped) or Format_ARGB32.
  QImage ToImage(QImage::Format format) const;

 private:
  void Draw(const Shape& shape, const Paint& paint);
  Rgba& Pixel(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  int width_;
  int height_;
  std::vector<Rgba> pixels_;
  Affine map_;
  std::vector<Affine> saved_;
};

}  // namespace lunacron::pictures
