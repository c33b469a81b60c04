#pragma once

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <functional>

#include "ui/face_surface.h"

namespace lunacron {

// The clock window's two layers over QImages: the persistent face layer and
// the screen (the face layer with the hands over it). The widget only shows
// the screen image.
class FaceCanvas final : public FaceSurface {
 public:
  explicit FaceCanvas(int size);

  int Size() const { return layer_.width(); }
  // The whole face layer becomes a copy of the picture, scaled to the size if needed.
  void SetFaceLayer(const QImage& picture);
  void SetFaceLayer(const PixelSource& picture) override;
  const QImage& FaceLayer() const { return layer_; }
  const QImage& Screen() const { return screen_; }

  // The form's paint handler, run by Repaint().
  void SetPaintHandler(std::function<void()> handler) { paintHandler_ = std::move(handler); }
  // Told whenever the screen image changed, so the widget can update.
  void SetChangedHandler(std::function<void()> handler) { changedHandler_ = std::move(handler); }

  void SetScale(double width, double height, double left, double top) override;
  void ClearToFaceLayer() override;
  void SetPersistentDrawing(bool on) override;
  void DrawLine(Point from, Point to, Rgb colour, int penWidth) override;
  void DrawCircle(Point centre, double radius, Rgb outline, int penWidth, std::optional<Rgb> fill) override;
  void DrawDot(Point at, Rgb colour, int penWidth) override;
  void SetPixel(Point at, Rgb colour) override;
  void Repaint() override;

  PixelWords ReadPixels() const override;
  void WritePixels(const PixelWords& pixels) override;

 private:
  QImage& Target() { return persistent_ ? layer_ : screen_; }
  void Prepare(QPainter& painter, Rgb colour, int penWidth) const;
  void Changed();

  QImage layer_;
  QImage screen_;
  QTransform toPixels_;
  bool persistent_ = false;
  bool layerDrawn_ = false;
  std::function<void()> paintHandler_;
  std::function<void()> changedHandler_;
};

}  // namespace lunacron
