#include "tools/pictures/moon_photo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/pictures/portable_math.h"

namespace lunacron::pictures {

namespace {

// Samples per pixel along each axis.
constexpr int kSamples = 6;
// Map pixels per photograph pixel wanted after reducing the map.
constexpr double kMapPixelsPerPixel = 2.0;
// The tone curve: map grey kInputLow..kInputHigh becomes kOutputLow..kOutputHigh, with a gamma.
constexpr double kInputLow = 30.0;
constexpr double kInputHigh = 185.0;
constexpr double kOutputLow = 56.0;
constexpr double kOutputHigh = 250.0;
constexpr double kGamma = 0.85;
// Pixels drawn beyond the limb.
constexpr double kBeyondLimb = 2.0;

// The largest factor up to `wanted` that divides both sides of the map.
int ReductionFactor(const MoonMap& map, double wanted) {
  for (int factor = std::max(1, static_cast<int>(wanted)); factor > 1; --factor) {
    if (map.Width() % factor == 0 && map.Height() % factor == 0) return factor;
  }
  return 1;
}

double Tone(double grey) {
  const double t = std::clamp((grey - kInputLow) / (kInputHigh - kInputLow), 0.0, 1.0);
  return kOutputLow + (kOutputHigh - kOutputLow) * portable::Pow(t, kGamma);
}

}  // namespace

GreyPicture RenderMoonPhoto(const MoonMap& map, int size, QPointF centre, double radius) {
  // At the disc's centre one pixel spans 1/radius radians of longitude.
  const double mapPixelsPerPixel = map.Width() / (2 * std::numbers::pi * radius);
  const MoonMap reduced = map.Reduced(ReductionFactor(map, mapPixelsPerPixel / kMapPixelsPerPixel));
  constexpr double kDegrees = 180.0 / std::numbers::pi;

  GreyPicture photo{size, std::vector<double>(static_cast<std::size_t>(size) * size)};
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      const double reach = portable::Hypot(column + 0.5 - centre.x(), row + 0.5 - centre.y());
      if (reach > radius + kBeyondLimb) continue;
      double sum = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          double x = (column + (sx + 0.5) / kSamples - centre.x()) / radius;
          double y = -(row + (sy + 0.5) / kSamples - centre.y()) / radius;
          const double r = portable::Hypot(x, y);
          if (r > 1) {
            x /= r;
            y /= r;
          }
          const double z = std::sqrt(std::max(0.0, 1 - x * x - y * y));
          sum += reduced.Sample(portable::Asin(std::clamp(y, -1.0, 1.0)) * kDegrees,
                                portable::Atan2(x, z) * kDegrees);
        }
      }
      photo.grey[static_cast<std::size_t>(row) * size + column] = Tone(sum / (kSamples * kSamples));
    }
  }
  return photo;
}

}  // namespace lunacron::pictures
