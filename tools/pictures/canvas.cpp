/*
 * Lays shapes and images over an array of premultiplied colours and converts the result to a
 * QImage. Each shape method carries its geometry through the current map into pixel coordinates
 * and hands it to Draw, which asks Cover how many samples of each pixel are hit and blends the
 * paint by that share. Save and Restore keep a stack of maps only; pixels already drawn are
 * unaffected.
 */
#include "tools/pictures/canvas.h"

#include <algorithm>
#include <cmath>

namespace lunacron::pictures {

namespace {

int Channel(double value) { return std::clamp(static_cast<int>(std::lround(value * 255.0)), 0, 255); }

void Over(Rgba& below, const Rgba& above, double cover) {
  // With premultiplied colours one formula serves all four channels: opaque white covering half of
  // an opaque black pixel keeps 0.5 of the black and gives 0.5 grey with alpha 1.
  const double keep = 1 - above.a * cover;
  below.r = above.r * cover + below.r * keep;
  below.g = above.g * cover + below.g * keep;
  below.b = above.b * cover + below.b * keep;
  below.a = above.a * cover + below.a * keep;
}

}  // namespace

Canvas::Canvas(int width, int height, const QColor& background)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height, Premultiplied(background)) {}

void Canvas::Save() { saved_.push_back(map_); }

void Canvas::Restore() {
  // A Restore without a matching Save changes nothing.
  if (saved_.empty()) return;
  map_ = saved_.back();
  saved_.pop_back();
}

// The new step is applied before the existing map, so the shift follows axes that earlier calls
// have already turned.
void Canvas::Translate(QPointF by) { map_ = Affine::Compose(Affine::Translation(by), map_); }

void Canvas::Rotate(double degrees) { map_ = Affine::Compose(Affine::Rotation(degrees), map_); }

void Canvas::Fill(const Path& path, const Paint& paint) {
  Draw(FilledPolylines(path.Flattened(map_)), paint);
}

void Canvas::Stroke(const Path& path, double width, const Paint& paint) {
  // The points are mapped but the width is not: it is in pixels, which holds because the map never
  // scales.
  Draw(StrokedPolylines(path.Flattened(map_), width), paint);
}

void Canvas::StrokeLine(QPointF from, QPointF to, double width, const Paint& paint) {
  Draw(StrokedPolylines({Polyline{{map_.Map(from), map_.Map(to)}, false}}, width), paint);
}

void Canvas::FillCircle(QPointF centre, double radius, const Paint& paint) {
  Draw(Ring(map_.Map(centre), 0, radius), paint);
}

void Canvas::StrokeCircle(QPointF centre, double radius, double width, const Paint& paint) {
  // A stroke wider than the circle closes its hole: radius 1 and width 4 give a disc of radius 3.
  Draw(Ring(map_.Map(centre), std::max(0.0, radius - width / 2), radius + width / 2), paint);
}

void Canvas::DrawImage(QPoint at, const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int row = 0; row < argb.height(); ++row) {
    const int y = at.y() + row;
    if (y < 0 || y >= height_) continue;
    const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(row));
    for (int column = 0; column < argb.width(); ++column) {
      const int x = at.x() + column;
      if (x < 0 || x >= width_) continue;
      // ARGB32 stores colours without alpha multiplied in, so each one is converted before
      // blending.
      Over(Pixel(x, y), Premultiplied(QColor::fromRgba(line[column])), 1);
    }
  }
}

void Canvas::Draw(const Shape& shape, const Paint& paint) {
  const Coverage coverage = Cover(shape, QSize(width_, height_));
  // The shape is in pixel coordinates, but the paint is defined in those the caller drew in; the
  // inverse map takes pixel centres back there, so a gradient turns with its shape.
  const Affine toShape = map_.Inverted();
  const QRect& area = coverage.area;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const int count = coverage.At(x, y);
      if (count == 0) continue;
      // The paint's colour at the pixel's centre.
      const Rgba colour = paint.IsSolid() ? paint.At({}) : paint.At(toShape.Map({x + 0.5, y + 0.5}));
      Over(Pixel(x, y), colour, static_cast<double>(count) / kSamplesPerPixel);
    }
  }
}

QImage Canvas::ToImage(QImage::Format format) const {
  QImage image(width_, height_, format);
  const bool alpha = format == QImage::Format_ARGB32;
  for (int y = 0; y < height_; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width_; ++x) {
      const Rgba& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
      if (!alpha) {
        // The premultiplied values are written undivided, so a pixel that is not opaque looks as
        // if laid on black.
        line[x] = qRgb(Channel(p.r), Channel(p.g), Channel(p.b));
        continue;
      }
      // An alpha that rounds to 0 gives a fully clear pixel, which also avoids dividing by zero
      // below.
      const int a = Channel(p.a);
      // The colour divided by its alpha, exactly rounded.
      line[x] = a == 0 ? 0 : qRgba(Channel(p.r / p.a), Channel(p.g / p.a), Channel(p.b / p.a), a);
    }
  }
  return image;
}

}  // namespace lunacron::pictures
