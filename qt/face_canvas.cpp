#include "qt/face_canvas.h"

#include <QPainter>
#include <cmath>
#include <cstring>

#include "qt/image_pixels.h"

namespace lunacron {
namespace {

QColor ToQColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

QPen CosmeticPen(Rgb colour, int width) {
  QPen pen(ToQColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  pen.setCosmetic(true);
  return pen;
}

}  // namespace

FaceCanvas::FaceCanvas(int size)
    : layer_(size, size, QImage::Format_RGB32), screen_(size, size, QImage::Format_RGB32) {
  layer_.fill(Qt::black);
  screen_.fill(Qt::black);
}

void FaceCanvas::SetFaceLayer(const QImage& picture) {
  QImage copy = picture.convertToFormat(QImage::Format_RGB32);
  if (copy.size() != layer_.size())
    copy = copy.scaled(layer_.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  layer_ = copy;
  screen_ = layer_;
  Changed();
}

void FaceCanvas::SetFaceLayer(const PixelSource& picture) {
  // The face pictures are images already; any other source is read as words.
  if (const auto* image = dynamic_cast<const ImagePixels*>(&picture)) return SetFaceLayer(image->Image());
  const PixelWords words = picture.ReadPixels();
  QImage copy(words.width, words.rows, QImage::Format_RGB32);
  for (int y = 0; y < words.rows; ++y) {
    auto* line = reinterpret_cast<QRgb*>(copy.scanLine(y));
    for (int x = 0; x < words.width; ++x)
      line[x] = 0xff000000u | words.words[static_cast<std::size_t>(y * words.width + x)];
  }
  SetFaceLayer(copy);
}

void FaceCanvas::SetScale(double width, double height, double left, double top) {
  toPixels_ = QTransform::fromScale(layer_.width() / width, layer_.height() / height);
  toPixels_.translate(-left, -top);
}

void FaceCanvas::ClearToFaceLayer() {
  screen_ = layer_;
  Changed();
}

void FaceCanvas::SetPersistentDrawing(bool on) {
  persistent_ = on;
  // What went into the face layer shows once persistent drawing ends.
  if (!on && layerDrawn_) {
    layerDrawn_ = false;
    Repaint();
  }
}

void FaceCanvas::DrawLine(Point from, Point to, Rgb colour, int penWidth) {
  QPainter painter(&Target());
  Prepare(painter, colour, penWidth);
  painter.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
  layerDrawn_ |= persistent_;
  if (!persistent_) Changed();
}

void FaceCanvas::DrawCircle(Point centre, double radius, Rgb outline, int penWidth, std::optional<Rgb> fill) {
  QPainter painter(&Target());
  Prepare(painter, outline, penWidth);
  painter.setBrush(fill ? QBrush(ToQColor(*fill)) : QBrush(Qt::NoBrush));
  painter.drawEllipse(QPointF(centre.x, centre.y), radius, radius);
  layerDrawn_ |= persistent_;
  if (!persistent_) Changed();
}

void FaceCanvas::DrawDot(Point at, Rgb colour, int penWidth) {
  QPainter painter(&Target());
  Prepare(painter, colour, penWidth);
  painter.drawPoint(QPointF(at.x, at.y));
  layerDrawn_ |= persistent_;
  if (!persistent_) Changed();
}

void FaceCanvas::Prepare(QPainter& painter, Rgb colour, int penWidth) const {
  painter.setRenderHint(QPainter::Antialiasing);
  // A whole device coordinate is the centre of its pixel, so a line at x = 120 lights column 120.
  painter.setTransform(toPixels_ * QTransform::fromTranslate(0.5, 0.5));
  painter.setPen(CosmeticPen(colour, penWidth));
}

void FaceCanvas::SetPixel(Point at, Rgb colour) {
  const QPointF p = toPixels_.map(QPointF(at.x, at.y));
  const int x = static_cast<int>(std::floor(p.x()));
  const int y = static_cast<int>(std::floor(p.y()));
  QImage& target = Target();
  if (!target.rect().contains(x, y)) return;
  target.setPixel(x, y, qRgb(colour.red, colour.green, colour.blue));
  layerDrawn_ |= persistent_;
  if (!persistent_) Changed();
}

void FaceCanvas::Repaint() {
  screen_ = layer_;
  if (paintHandler_) paintHandler_();
  Changed();
}

PixelWords FaceCanvas::ReadPixels() const { return PixelWordsOf(layer_); }

void FaceCanvas::WritePixels(const PixelWords& pixels) {
  if (pixels.width != layer_.width() || pixels.rows != layer_.height()) return;
  const std::uint32_t* word = pixels.words.data();
  for (int y = 0; y < pixels.rows; ++y) {
    auto* line = reinterpret_cast<QRgb*>(layer_.scanLine(y));
    for (int x = 0; x < pixels.width; ++x) line[x] = 0xff000000u | (*word++ & 0xffffffu);
  }
}

void FaceCanvas::Changed() {
  if (changedHandler_) changedHandler_();
}

}  // namespace lunacron
