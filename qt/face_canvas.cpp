#include "qt/face_canvas.h"

#include <cmath>
#include <cstring>

#include "clock/smooth_strokes.h"
#include "qt/image_pixels.h"

namespace lunacron {
namespace {

// Copies the pixels of a rectangle between two Format_RGB32 images of one size.
void CopyPixels(const QImage& from, QImage& to, const QRect& rect) {
  const QRect r = rect & to.rect() & from.rect();
  if (r.isEmpty()) return;
  const auto bytes = static_cast<std::size_t>(r.width()) * sizeof(QRgb);
  for (int y = r.top(); y <= r.bottom(); ++y) {
    std::memcpy(reinterpret_cast<QRgb*>(to.scanLine(y)) + r.left(),
                reinterpret_cast<const QRgb*>(from.constScanLine(y)) + r.left(), bytes);
  }
}

}  // namespace

FaceCanvas::FaceCanvas(int size)
    : size_(size),
      layer_(size, size, QImage::Format_RGB32),
      layerPixels_(reinterpret_cast<QRgb*>(layer_.bits())),
      screen_(size, size, QImage::Format_RGB32) {
  layer_.fill(Qt::black);
  screen_.fill(Qt::black);
}

void FaceCanvas::SetFaceLayer(const QImage& picture) {
  if (!picture.isNull()) {
    QImage same = picture;
    if (same.format() != QImage::Format_RGB32) same = same.convertToFormat(QImage::Format_RGB32);
    if (same.size() != layer_.size())
      same = same.scaled(layer_.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < size_; ++y) {
      const auto* from = reinterpret_cast<const QRgb*>(same.constScanLine(y));
      QRgb* to = layerPixels_ + y * size_;
      for (int x = 0; x < size_; ++x) to[x] = 0xff000000u | from[x];
    }
  }
  // The screen shows the picture at once; the hands come with the paint.
  CopyPixels(layer_, screen_, screen_.rect());
  screenBehind_ = false;
  drawnOver_ = QRect();
  Repaint();
}

void FaceCanvas::SetFaceLayer(const PixelSource& picture) {
  // The words seen as an image, not copied.
  const ConstPixelRows rows = picture.Rows();
  if (!rows.first) return SetFaceLayer(QImage());
  SetFaceLayer(QImage(reinterpret_cast<const uchar*>(rows.first), rows.width, rows.rows,
                      static_cast<qsizetype>(rows.stride * 4), QImage::Format_RGB32));
}

void FaceCanvas::SetScale(double width, double height, double left, double top) {
  toPixels_ = QTransform::fromScale(size_ / width, size_ / height);
  toPixels_.translate(-left, -top);
}

void FaceCanvas::ClearToFaceLayer() {
  // Only what is over the face layer goes, unless the face layer itself changed.
  const QRect back = screenBehind_ ? screen_.rect() : drawnOver_;
  CopyPixels(layer_, screen_, back);
  screenBehind_ = false;
  drawnOver_ = QRect();
  ScreenChanged(back);
}

void FaceCanvas::SetPersistentDrawing(bool on) { persistent_ = on; }

void FaceCanvas::DrawLine(Point from, Point to, Rgb colour, int penWidth) {
  StrokeSegment(TargetRows(), ToPixels(from), ToPixels(to), penWidth, colour);
  Drawn(QRectF(QPointF(from.x, from.y), QPointF(to.x, to.y)), penWidth);
}

void FaceCanvas::DrawCircle(Point centre, double radius, Rgb outline, int penWidth, std::optional<Rgb> fill) {
  // The scale is the same across and down: the radius is in pixels as a length along x.
  const double pixels = radius * std::abs(toPixels_.m11());
  if (fill) FillDisc(TargetRows(), ToPixels(centre), pixels, *fill);
  StrokeCircle(TargetRows(), ToPixels(centre), pixels, penWidth, outline);
  Drawn(QRectF(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius), penWidth);
}

void FaceCanvas::DrawDot(Point at, Rgb colour, int penWidth) {
  const Point centre = ToPixels(at);
  StrokeSegment(TargetRows(), centre, centre, penWidth, colour);
  Drawn(QRectF(at.x, at.y, 0, 0), penWidth);
}

// A whole pixel coordinate is the centre of its pixel, so a line at x = 120 lights column 120.
Point FaceCanvas::ToPixels(Point at) const {
  return {at.x * toPixels_.m11() + toPixels_.dx(), at.y * toPixels_.m22() + toPixels_.dy()};
}

PixelRows FaceCanvas::TargetRows() {
  return {size_, size_, size_, persistent_ ? layerPixels_ : reinterpret_cast<QRgb*>(screen_.bits())};
}

void FaceCanvas::Drawn(const QRectF& extent, int penWidth) {
  if (persistent_) {
    LayerChanged();
    return;
  }
  // The pen reaches half its width beyond the path, and the smoothing a pixel further.
  const double reach = penWidth / 2.0 + 2;
  const QRect pixels = (toPixels_ * QTransform::fromTranslate(0.5, 0.5))
                           .mapRect(extent.normalized())
                           .adjusted(-reach, -reach, reach, reach)
                           .toAlignedRect() &
                       screen_.rect();
  drawnOver_ |= pixels;
  ScreenChanged(pixels);
}

void FaceCanvas::SetPixel(Point at, Rgb colour) {
  // The scale is a scale and a shift: mapped as QTransform::map maps it, without its dispatch.
  const double px = at.x * toPixels_.m11() + toPixels_.dx();
  const double py = at.y * toPixels_.m22() + toPixels_.dy();
  // Inside the image, where cutting the fraction is the floor.
  if (!(px >= 0 && px < size_ && py >= 0 && py < size_)) return;
  const int x = static_cast<int>(px);
  const int y = static_cast<int>(py);
  const QRgb rgb = qRgb(colour.red, colour.green, colour.blue);
  if (persistent_) {
    layerPixels_[y * size_ + x] = rgb;
    LayerChanged();
  } else {
    reinterpret_cast<QRgb*>(screen_.scanLine(y))[x] = rgb;
    drawnOver_ |= QRect(x, y, 1, 1);
    ScreenChanged(QRect(x, y, 1, 1));
  }
}

void FaceCanvas::Repaint() {
  if (paintPending_) return;
  paintPending_ = true;
  ScreenChanged(screen_.rect());
}

void FaceCanvas::PaintPending() {
  if (paintPending_) {
    paintPending_ = false;
    painting_ = true;  // what the paint draws is shown by this paint
    ClearToFaceLayer();
    if (paintHandler_) paintHandler_();
    painting_ = false;
  }
  changed_ = QRect();
  // A repaint asked for by the paint handler itself comes with the next paint.
  if (paintPending_) ScreenChanged(screen_.rect());
}

ConstPixelRows FaceCanvas::Rows() const { return RowsOf(layer_); }

PixelRows FaceCanvas::WriteRows() {
  LayerChanged();
  return {size_, size_, size_, layerPixels_};
}

void FaceCanvas::LayerChanged() {
  screenBehind_ = true;
  Repaint();
}

void FaceCanvas::ScreenChanged(const QRect& pixels) {
  if (pixels.isEmpty()) return;
  changed_ |= pixels;
  if (!painting_ && changedHandler_) changedHandler_(changed_);
}

}  // namespace lunacron
