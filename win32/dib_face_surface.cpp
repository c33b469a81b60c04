/*
 * Draws in the caller's coordinates onto one of two equally large pixel layers. While persistent
 * drawing is on, strokes go to the face layer and are only noted; otherwise they go to the screen
 * and the changed handler is told at once. Ending persistent drawing after such strokes rebuilds
 * the screen: face layer first, then whatever the paint handler adds. SetScale must come before
 * drawing in any units other than pixels.
 */
#include "win32/dib_face_surface.h"

#include <windows.h>
// The headers that need windows.h come after it.
#include <gdiplus.h>

#include <cmath>

namespace lunacron {
namespace {

Gdiplus::Color ToColor(Rgb c) { return Gdiplus::Color(255, c.red, c.green, c.blue); }

// Red goes highest: 255, 128, 0 becomes 0xFF8000.
std::uint32_t ToWord(Rgb c) {
  return static_cast<std::uint32_t>(c.red) << 16 | static_cast<std::uint32_t>(c.green) << 8 | c.blue;
}

// GDI+ over the DIB's own words: what it draws lands in the DIB.
class DibGraphics {
 public:
  explicit DibGraphics(Dib& dib)
      : bitmap_(dib.Width(), dib.Height(), dib.Width() * 4, PixelFormat32bppRGB,
                reinterpret_cast<BYTE*>(dib.Words())),
        graphics_(&bitmap_) {
    graphics_.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  }
  Gdiplus::Graphics& operator*() { return graphics_; }

 private:
  // Declared before graphics_, which draws into it and so must be built after it and destroyed
  // before it.
  Gdiplus::Bitmap bitmap_;
  Gdiplus::Graphics graphics_;
};

// A pen as wide as the given device pixels whatever the scale, with round ends.
class RoundPen {
 public:
  RoundPen(Rgb colour, int width) : pen_(ToColor(colour), static_cast<Gdiplus::REAL>(width)) {
    pen_.SetLineCap(Gdiplus::LineCapRound, Gdiplus::LineCapRound, Gdiplus::DashCapRound);
    pen_.SetLineJoin(Gdiplus::LineJoinRound);
  }
  Gdiplus::Pen* operator&() { return &pen_; }

 private:
  Gdiplus::Pen pen_;
};

Gdiplus::REAL Real(double value) { return static_cast<Gdiplus::REAL>(value); }

}  // namespace

DibFaceSurface::DibFaceSurface(int size) : layer_(size, size), screen_(size, size) {}

void DibFaceSurface::SetFaceLayer(const PixelSource& picture) {
  layer_.CopyFrom(picture.ReadPixels());
  screen_.CopyFrom(layer_);
  Drawn();
}

// Width 200 over 120 pixels gives 0.6 pixels a unit; with left at -100, x = 0 lands on pixel 60.
// Width and height must not be 0.
void DibFaceSurface::SetScale(double width, double height, double left, double top) {
  scaleX_ = layer_.Width() / width;
  scaleY_ = layer_.Height() / height;
  left_ = left;
  top_ = top;
}

// Does not call the paint handler, so the screen shows the bare face until something is drawn.
void DibFaceSurface::ClearToFaceLayer() {
  screen_.CopyFrom(layer_);
  Drawn();
}

void DibFaceSurface::SetPersistentDrawing(bool on) {
  persistent_ = on;
  // What went into the face layer shows once persistent drawing ends.
  if (!on && layerDrawn_) {
    layerDrawn_ = false;
    Repaint();
  }
}

void DibFaceSurface::DrawLine(Point from, Point to, Rgb colour, int penWidth) {
  const Point a = ToPixels(from);
  const Point b = ToPixels(to);
  {
    // The inner block ends the GDI+ objects before Drawn reports the change.
    DibGraphics graphics(Target());
    RoundPen pen(colour, penWidth);
    (*graphics).DrawLine(&pen, Real(a.x), Real(a.y), Real(b.x), Real(b.y));
  }
  Drawn();
}

void DibFaceSurface::DrawCircle(Point centre, double radius, Rgb outline, int penWidth,
                                std::optional<Rgb> fill) {
  const Point c = ToPixels(centre);
  const double rx = radius * scaleX_;
  const double ry = radius * scaleY_;
  {
    DibGraphics graphics(Target());
    // Filled first, so that the outline lies over the fill's edge.
    if (fill) {
      Gdiplus::SolidBrush brush(ToColor(*fill));
      (*graphics).FillEllipse(&brush, Real(c.x - rx), Real(c.y - ry), Real(2 * rx), Real(2 * ry));
    }
    RoundPen pen(outline, penWidth);
    (*graphics).DrawEllipse(&pen, Real(c.x - rx), Real(c.y - ry), Real(2 * rx), Real(2 * ry));
  }
  Drawn();
}

void DibFaceSurface::DrawDot(Point at, Rgb colour, int penWidth) {
  if (penWidth <= 1) {
    SetPixel(at, colour);
    return;
  }
  const Point c = ToPixels(at);
  const double r = penWidth / 2.0;
  {
    DibGraphics graphics(Target());
    Gdiplus::SolidBrush brush(ToColor(colour));
    (*graphics).FillEllipse(&brush, Real(c.x - r), Real(c.y - r), Real(2 * r), Real(2 * r));
  }
  Drawn();
}

void DibFaceSurface::SetPixel(Point at, Rgb colour) {
  const Point p = ToPixels(at);
  const int x = static_cast<int>(std::floor(p.x));
  // Floor, not a plain cast: -0.2 becomes -1 and is rejected, where a cast would give 0 and colour
  // the edge.
  const int y = static_cast<int>(std::floor(p.y));
  Dib& target = Target();
  if (x < 0 || y < 0 || x >= target.Width() || y >= target.Height()) return;
  target.At(x, y) = ToWord(colour);
  Drawn();
}

void DibFaceSurface::Repaint() {
  screen_.CopyFrom(layer_);
  if (paintHandler_) paintHandler_();
  // Told even when the paint handler drew nothing, since the copy alone changed the screen.
  if (changedHandler_) changedHandler_();
}

PixelRows DibFaceSurface::WriteRows() {
  // Noted before the caller writes; during persistent drawing this suffices, as the repaint waits
  // until that ends.
  Drawn();
  return layer_.WriteRows();
}

void DibFaceSurface::Drawn() {
  layerDrawn_ |= persistent_;
  if (!persistent_ && changedHandler_) changedHandler_();
}

}  // namespace lunacron
