#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/canvas.h"

namespace lunacron::fakes {

// Records every canvas call, in order, for tests that check what was drawn.
struct Stroke {
  enum class Kind { Scale, Clear, Persistent, Line, Circle, Dot, Pixel, Repaint } kind;
  Point a;  // line start, circle centre, dot, pixel; scale (width, height)
  Point b;  // line end; scale (left, top)
  double radius = 0;
  Rgb colour;
  int penWidth = 0;
  std::optional<Rgb> fill;
  bool on = false;  // persistent drawing
};

// Base is the canvas interface, or one that extends it.
template <class Base>
class Recording : public Base {
 public:
  std::vector<Stroke> strokes;

  void SetScale(double width, double height, double left, double top) override {
    strokes.push_back({Stroke::Kind::Scale, {width, height}, {left, top}, 0, {}, 0, std::nullopt, false});
  }
  void ClearToFaceLayer() override {
    strokes.push_back({Stroke::Kind::Clear, {}, {}, 0, {}, 0, std::nullopt, false});
  }
  void SetPersistentDrawing(bool on) override {
    strokes.push_back({Stroke::Kind::Persistent, {}, {}, 0, {}, 0, std::nullopt, on});
  }
  void DrawLine(Point from, Point to, Rgb colour, int penWidth) override {
    strokes.push_back({Stroke::Kind::Line, from, to, 0, colour, penWidth, std::nullopt, false});
  }
  void DrawCircle(Point centre, double radius, Rgb outline, int penWidth, std::optional<Rgb> fill) override {
    strokes.push_back({Stroke::Kind::Circle, centre, {}, radius, outline, penWidth, fill, false});
  }
  void DrawDot(Point at, Rgb colour, int penWidth) override {
    strokes.push_back({Stroke::Kind::Dot, at, {}, 0, colour, penWidth, std::nullopt, false});
  }
  void SetPixel(Point at, Rgb colour) override {
    strokes.push_back({Stroke::Kind::Pixel, at, {}, 0, colour, 1, std::nullopt, false});
  }
  void Repaint() override {
    strokes.push_back({Stroke::Kind::Repaint, {}, {}, 0, {}, 0, std::nullopt, false});
  }

  std::vector<Stroke> Of(Stroke::Kind kind) const {
    std::vector<Stroke> out;
    for (const Stroke& s : strokes)
      if (s.kind == kind) out.push_back(s);
    return out;
  }
};

using RecordingCanvas = Recording<Canvas>;

}  // namespace lunacron::fakes
