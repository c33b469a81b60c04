#pragma once

#include <cstdint>
#include <optional>

namespace lunacron {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kGold{192, 160, 0};
inline constexpr Rgb kGreen{0, 255, 0};

// A point in the canvas's current user coordinates.
struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// The clock window's drawing surface. It keeps two layers: the persistent
// face layer, and what the window shows (the face layer with drawings over it).
class Canvas {
 public:
  virtual ~Canvas() = default;

  // User coordinates: the visible square spans width x height units from (left, top).
  virtual void SetScale(double width, double height, double left, double top) = 0;
  // The window shows the face layer again; drawings over it are gone.
  virtual void ClearToFaceLayer() = 0;
  // On: drawing goes into the face layer. Off: drawing goes over it.
  virtual void SetPersistentDrawing(bool on) = 0;

  // Pen widths are device pixels whatever the scale.
  virtual void DrawLine(Point from, Point to, Rgb colour, int penWidth) = 0;
  virtual void DrawCircle(Point centre, double radius, Rgb outline, int penWidth,
                          std::optional<Rgb> fill) = 0;
  // A round spot as wide as the pen.
  virtual void DrawDot(Point at, Rgb colour, int penWidth) = 0;
  // Exactly the one pixel that holds the point.
  virtual void SetPixel(Point at, Rgb colour) = 0;

  // The window shows the face layer and its paint handler draws over it, when the window
  // paints once the present event is done. Repaints and drawing into the face layer until
  // then make that one paint.
  virtual void Repaint() = 0;
};

}  // namespace lunacron
