#include "clock/watch_drawing.h"

#include <cmath>

namespace lunacron {
namespace {

// The dial marks use pi to ten decimals, not the hands' value.
constexpr double kDialPi = 3.1415926535;
constexpr double kMarkRadius = 5500;
constexpr double kTickInner = 5000;

// Distance d along a hand at angle theta (clockwise from 12), and behind it.
Point Tip(double theta, double d) { return {d * std::sin(theta), -d * std::cos(theta)}; }
Point Tail(double theta, double d) { return {-d * std::sin(theta), d * std::cos(theta)}; }

}  // namespace

void SetFaceScale(Canvas& canvas) {
  canvas.SetScale(kFaceUnits, kFaceUnits, -kFaceUnits / 2, -kFaceUnits / 2);
}

void DrawWatch(Canvas& canvas, Instant now) {
  SetFaceScale(canvas);
  const HandAngles angles = HandAnglesAt(now);
  canvas.ClearToFaceLayer();
  DrawHands(canvas, angles);
}

void DrawHands(Canvas& canvas, const HandAngles& a) {
  // Each hand twice along one path: wide in black, then narrower in gold.
  canvas.DrawLine(Tail(a.year, 300), Tip(a.year, 3000), kBlack, 8);
  canvas.DrawLine(Tail(a.year, 300), Tip(a.year, 3000), kGold, 6);
  canvas.DrawLine(Tail(a.month, 300), Tip(a.month, 5000), kBlack, 4);
  canvas.DrawLine(Tail(a.month, 300), Tip(a.month, 5000), kGold, 2);
  canvas.DrawCircle(Tail(a.day, 1000), 300, kBlack, 3, std::nullopt);
  canvas.DrawLine(Tail(a.day, 700), Tip(a.day, 5000), kBlack, 3);
  canvas.DrawLine(Tail(a.day, 1300), Tail(a.day, 1600), kBlack, 3);
  canvas.DrawLine(Tail(a.day, 700), Tip(a.day, 5000), kGold, 1);
  canvas.DrawLine(Tail(a.day, 1300), Tail(a.day, 1600), kGold, 1);
  canvas.DrawCircle(Tail(a.day, 1000), 300, kGold, 1, std::nullopt);
  canvas.DrawCircle({0, 0}, 300, kBlack, 1, kGold);
}

void DrawDialMarks(Canvas& canvas) {
  canvas.SetPersistentDrawing(true);
  SetFaceScale(canvas);
  // Dots from 3 o'clock clockwise, 6 degrees apart.
  for (int i = 0; i < 60; ++i) {
    const double b = kDialPi * i / 30;
    const Point at{kMarkRadius * std::cos(b), kMarkRadius * std::sin(b)};
    canvas.DrawDot(at, kBlack, 4);
    canvas.DrawDot(at, kGreen, 2);
  }
  // Ticks at the clock angles 30 * i; the wide one at the top.
  for (int i = 1; i <= 12; ++i) {
    const double b = kDialPi * i / 6;
    const Point outer{kMarkRadius * std::sin(b), -kMarkRadius * std::cos(b)};
    const Point inner{kTickInner * std::sin(b), -kTickInner * std::cos(b)};
    canvas.DrawLine(outer, inner, kBlack, i == 12 ? 6 : 4);
    canvas.DrawLine(outer, inner, kGreen, i == 12 ? 4 : 2);
  }
  canvas.SetPersistentDrawing(false);
}

}  // namespace lunacron
