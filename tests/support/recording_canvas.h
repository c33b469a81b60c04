#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/canvas.h"

namespace lunacron::fakes {

// Records every canvas call, in order, for tests that check what was drawn.
struct Stroke {
  // Paint: the window painted, running the paint handler (not a canvas call).
  enum class Kind { Scale, Clear, Persistent, Line, Circle, Dot, Pixel, Repaint, Paint } kind;
  Point a;  // line start, circle centre, dot, pixel; scale (width, height)
  Point b;  // line end; scale (left, top)
  double radius = 0;
  Rgb colour;
  int penWidth = 0;
  std::optional<Rgb> fill;
  bool on = false;  // persistent drawing
};

// Base is the canvas interface, or one that extends it. It paints as the window's canvas
// does: a repaint, and drawing into the face layer, are put off until the window paints
// (PaintPending), which runs the paint handler once for them all.
template <class Base>
class Recording : public Base {
 public:
  std::vector<Stroke> strokes;
  std::function<void()> paintHandler;

  void SetScale(double width, double height, double left, double top) override {
    strokes.push_back({Stroke::Kind::Scale, {width, height}, {left, top}, 0, {}, 0, std::nullopt, false});
  }
  void ClearToFaceLayer() override {
    strokes.push_back({Stroke::Kind::Clear, {}, {}, 0, {}, 0, std::nullopt, false});
  }
  void SetPersistentDrawing(bool on) override {
    persistent_ = on;
    strokes.push_back({Stroke::Kind::Persistent, {}, {}, 0, {}, 0, std::nullopt, on});
  }
  void DrawLine(Point from, Point to, Rgb colour, int penWidth) override {
    Drawn({Stroke::Kind::Line, from, to, 0, colour, penWidth, std::nullopt, false});
  }
  void DrawCircle(Point centre, double radius, Rgb outline, int penWidth, std::optional<Rgb> fill) override {
    Drawn({Stroke::Kind::Circle, centre, {}, radius, outline, penWidth, fill, false});
  }
  void DrawDot(Point at, Rgb colour, int penWidth) override {
    Drawn({Stroke::Kind::Dot, at, {}, 0, colour, penWidth, std::nullopt, false});
  }
  void SetPixel(Point at, Rgb colour) override {
    Drawn({Stroke::Kind::Pixel, at, {}, 0, colour, 1, std::nullopt, false});
  }
  void Repaint() override {
    strokes.push_back({Stroke::Kind::Repaint, {}, {}, 0, {}, 0, std::nullopt, false});
    paintPending_ = true;
  }

  // The window paints, as its event loop lets it once the present event is done.
  void PaintPending() {
    if (!paintPending_) return;
    paintPending_ = false;
    strokes.push_back({Stroke::Kind::Paint, {}, {}, 0, {}, 0, std::nullopt, false});
    if (paintHandler) paintHandler();
  }
  bool IsPaintPending() const { return paintPending_; }

  std::vector<Stroke> Of(Stroke::Kind kind) const {
    std::vector<Stroke> out;
    for (const Stroke& s : strokes)
      if (s.kind == kind) out.push_back(s);
    return out;
  }

 protected:
  // The face layer changed (set to a picture, pixels written): it shows at the next paint.
  void FaceLayerChanged() { paintPending_ = true; }

 private:
  void Drawn(const Stroke& stroke) {
    strokes.push_back(stroke);
    if (persistent_) FaceLayerChanged();
  }

  bool persistent_ = false;
  bool paintPending_ = false;
};

using RecordingCanvas = Recording<Canvas>;

}  // namespace lunacron::fakes
