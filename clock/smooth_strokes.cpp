#include "clock/smooth_strokes.h"

#include <algorithm>
#include <cmath>

namespace lunacron {
namespace {

double Distance(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

// A pixel's share of a shape whose edge its centre lies `inside` pixels within (negative: outside).
double Coverage(double inside) { return std::clamp(inside + 0.5, 0.0, 1.0); }

void Blend(std::uint32_t& word, Rgb colour, double coverage) {
  const auto a = static_cast<std::uint32_t>(coverage * 255 + 0.5);
  if (a == 0) return;
  const auto mix = [a](std::uint32_t to, std::uint32_t from) {
    return (to * a + from * (255 - a) + 127) / 255;
  };
  word = (word & 0xff000000u) | mix(colour.red, (word >> 16) & 0xff) << 16 |
         mix(colour.green, (word >> 8) & 0xff) << 8 | mix(colour.blue, word & 0xff);
}

// The columns x with lo <= c + s * x <= hi, within [from, to].
void Limit(double c, double s, double lo, double hi, double& from, double& to) {
  if (std::abs(s) < 1e-12) {
    if (c < lo || c > hi) to = from - 1;
    return;
  }
  double x0 = (lo - c) / s;
  double x1 = (hi - c) / s;
  if (x0 > x1) std::swap(x0, x1);
  from = std::max(from, x0);
  to = std::min(to, x1);
}

// Visits the pixels of each row that lie within `reach` of the centre, in the columns
// [from(y), to(y)] that `span` narrows them to; `inside` tells how far a pixel is within the shape.
template <typename Span, typename Inside>
void Paint(PixelRows target, double top, double bottom, Span span, Inside inside, Rgb colour) {
  const int y0 = std::max(0, static_cast<int>(std::ceil(top)));
  const int y1 = std::min(target.rows - 1, static_cast<int>(std::floor(bottom)));
  for (int y = y0; y <= y1; ++y) {
    double from = 0;
    double to = target.width - 1;
    span(y, from, to);
    if (from > to) continue;
    std::uint32_t* row = target.Row(y);
    const int x1 = static_cast<int>(std::floor(to));
    for (int x = static_cast<int>(std::ceil(from)); x <= x1; ++x) {
      const double share = Coverage(inside(x, y));
      if (share > 0) Blend(row[x], colour, share);
    }
  }
}

// The columns of row y within `reach` of a centre.
void DiscSpan(Point centre, double reach, int y, double& from, double& to) {
  const double dy = y - centre.y;
  const double half = reach * reach - dy * dy;
  if (half < 0) {
    to = from - 1;
    return;
  }
  const double dx = std::sqrt(half);
  from = std::max(from, centre.x - dx);
  to = std::min(to, centre.x + dx);
}

}  // namespace

void StrokeSegment(PixelRows target, Point a, Point b, double width, Rgb colour) {
  const double half = width / 2;
  const double reach = half + 0.5;  // no pixel further off is touched
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length = Distance(dx, dy);
  if (length == 0) {
    Paint(
        target, a.y - reach, a.y + reach,
        [&](int y, double& from, double& to) { DiscSpan(a, reach, y, from, to); },
        [&](int x, int y) { return half - Distance(x - a.x, y - a.y); }, colour);
    return;
  }
  const double ux = dx / length;
  const double uy = dy / length;
  Paint(
      target, std::min(a.y, b.y) - reach, std::max(a.y, b.y) + reach,
      [&](int y, double& from, double& to) {
        // Within reach across the line, and along it from reach before a to reach after b.
        Limit((y - a.y) * ux + a.x * uy, -uy, -reach, reach, from, to);
        Limit((y - a.y) * uy - a.x * ux, ux, -reach, length + reach, from, to);
      },
      [&](int x, int y) {
        const double along = std::clamp((x - a.x) * ux + (y - a.y) * uy, 0.0, length);
        return half - Distance(x - (a.x + ux * along), y - (a.y + uy * along));
      },
      colour);
}

void StrokeCircle(PixelRows target, Point centre, double radius, double width, Rgb colour) {
  const double half = width / 2;
  const double reach = radius + half + 0.5;
  Paint(
      target, centre.y - reach, centre.y + reach,
      [&](int y, double& from, double& to) { DiscSpan(centre, reach, y, from, to); },
      [&](int x, int y) { return half - std::abs(Distance(x - centre.x, y - centre.y) - radius); }, colour);
}

void FillDisc(PixelRows target, Point centre, double radius, Rgb colour) {
  const double reach = radius + 0.5;
  Paint(
      target, centre.y - reach, centre.y + reach,
      [&](int y, double& from, double& to) { DiscSpan(centre, reach, y, from, to); },
      [&](int x, int y) { return radius - Distance(x - centre.x, y - centre.y); }, colour);
}

}  // namespace lunacron
