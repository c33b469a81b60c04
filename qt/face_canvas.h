#pragma once

#include <QImage>
#include <QRect>
#include <QTransform>
#include <functional>

#include "ui/face_surface.h"

namespace lunacron {

// The clock window's two layers over QImages of the window's format: the persistent
// face layer and the screen (the face layer with the hands over it). The widget only
// shows the screen image. A repaint, and drawing into the face layer, are put off until
// the window paints (PaintPending), so that all of one composition makes one paint.
class FaceCanvas final : public FaceSurface {
 public:
  explicit FaceCanvas(int size);

  int Size() const { return size_; }
  // The whole face layer becomes a copy of the picture, scaled to the size if needed.
  void SetFaceLayer(const QImage& picture);
  void SetFaceLayer(const PixelSource& picture) override;
  // A copy: the face layer itself is never shared, so its pixels are written in place.
  QImage FaceLayer() const { return layer_.copy(); }
  const QImage& Screen() const { return screen_; }

  // The form's paint handler, run by the paint that a repaint asked for.
  void SetPaintHandler(std::function<void()> handler) { paintHandler_ = std::move(handler); }
  // Told, with the part of the screen that changed since the last paint, whenever the
  // screen changed or a paint is wanted, so the widget can update that part.
  void SetChangedHandler(std::function<void(const QRect&)> handler) { changedHandler_ = std::move(handler); }
  // The window paints: a repaint put off since the last paint runs now (the screen becomes
  // the face layer, the paint handler draws over it), and the changes count as shown.
  void PaintPending();
  bool IsPaintPending() const { return paintPending_; }

  void SetScale(double width, double height, double left, double top) override;
  void ClearToFaceLayer() override;
  void SetPersistentDrawing(bool on) override;
  void DrawLine(Point from, Point to, Rgb colour, int penWidth) override;
  void DrawCircle(Point centre, double radius, Rgb outline, int penWidth, std::optional<Rgb> fill) override;
  void DrawDot(Point at, Rgb colour, int penWidth) override;
  void SetPixel(Point at, Rgb colour) override;
  void Repaint() override;

  ConstPixelRows Rows() const override;
  PixelRows WriteRows() override;

 private:
  Point ToPixels(Point at) const;
  PixelRows TargetRows();
  // What a stroke touched, in pixels of the target, given its extent in user coordinates.
  void Drawn(const QRectF& extent, int penWidth);
  void LayerChanged();
  void ScreenChanged(const QRect& pixels);

  int size_;  // both images are always size_ pixels square
  QImage layer_;
  QRgb* layerPixels_;  // layer_'s, kept: layer_ is never shared nor assigned
  QImage screen_;
  QTransform toPixels_;
  bool persistent_ = false;
  bool paintPending_ = false;
  bool painting_ = false;
  bool screenBehind_ = false;  // the face layer changed since the screen was last cleared to it
  QRect drawnOver_;            // what the screen has over the face layer
  QRect changed_;              // what changed on the screen since the last paint
  std::function<void()> paintHandler_;
  std::function<void(const QRect&)> changedHandler_;
};

}  // namespace lunacron
