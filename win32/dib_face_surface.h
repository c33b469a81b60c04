#pragma once

#include <functional>

#include "ui/face_surface.h"
#include "win32/dib.h"

namespace lunacron {

// The clock window's two layers over DIB sections: the persistent face layer and the
// screen (the face layer with the hands over it). Lines, circles and dots are drawn with
// GDI+ (antialiased where GDI+ does it); single pixels and pixel words go straight into
// the DIB. The window only blits the screen.
class DibFaceSurface final : public FaceSurface {
 public:
  explicit DibFaceSurface(int size);

  int Size() const { return layer_.Width(); }
  void SetFaceLayer(const PixelSource& picture) override;
  const Dib& FaceLayer() const { return layer_; }
  const Dib& Screen() const { return screen_; }

  void SetPaintHandler(std::function<void()> handler) { paintHandler_ = std::move(handler); }
  void SetChangedHandler(std::function<void()> handler) { changedHandler_ = std::move(handler); }

  void SetScale(double width, double height, double left, double top) override;
  void ClearToFaceLayer() override;
  void SetPersistentDrawing(bool on) override;
  void DrawLine(Point from, Point to, Rgb colour, int penWidth) override;
  void DrawCircle(Point centre, double radius, Rgb outline, int penWidth, std::optional<Rgb> fill) override;
  void DrawDot(Point at, Rgb colour, int penWidth) override;
  void SetPixel(Point at, Rgb colour) override;
  void Repaint() override;

  ConstPixelRows Rows() const override { return layer_.Rows(); }
  PixelRows WriteRows() override;

 private:
  Dib& Target() { return persistent_ ? layer_ : screen_; }
  // User coordinates to device pixels, whose centres are at whole numbers.
  Point ToPixels(Point p) const { return {(p.x - left_) * scaleX_, (p.y - top_) * scaleY_}; }
  void Drawn();

  Dib layer_;
  Dib screen_;
  double scaleX_ = 1;
  double scaleY_ = 1;
  double left_ = 0;
  double top_ = 0;
  bool persistent_ = false;
  bool layerDrawn_ = false;
  std::function<void()> paintHandler_;
  std::function<void()> changedHandler_;
};

}  // namespace lunacron
