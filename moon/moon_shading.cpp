#include "moon/moon_shading.h"

#include <cmath>
#include <cstddef>

#include "moon/lunation_constants.h"
#include "settings/size_class.h"

namespace lunacron {
namespace {

constexpr double kQuarterTurn = 1.57079632675;  // as written
constexpr double kChordGuard = 0.001;
constexpr double kBandWidth = 1.1;
constexpr double kBandScale = 1.5;
constexpr double kDarkScale = 0.2;

// Halves to the even neighbour (the default rounding mode).
int Nearest(double x) { return static_cast<int>(std::nearbyint(x)); }

bool IsSquare(const PixelWords& pixels, int width) {
  return width > 0 && pixels.width == width && pixels.rows == width &&
         pixels.words.size() >= static_cast<std::size_t>(width) * static_cast<std::size_t>(width);
}

Rgb Channels(std::uint32_t word) {
  return {static_cast<std::uint8_t>(word >> 16 & 0xff), static_cast<std::uint8_t>(word >> 8 & 0xff),
          static_cast<std::uint8_t>(word & 0xff)};
}

}  // namespace

std::vector<DiscRow> DiscRows(int width) {
  const double w = width;
  const double rows = width;  // the picture is square
  const double radius = Nearest(rows / 2 - w / 4);
  std::vector<DiscRow> out;
  for (int i = Nearest(rows / 4); i <= Nearest(rows - rows / 4 - 1); ++i) {
    const double offset = i + 0.5 - rows / 2;
    const double radicand = radius * radius - offset * offset;
    if (radicand < 0) continue;  // only in pictures too small to have a disc
    const double h = std::sqrt(radicand);
    out.push_back({i, Nearest(w / 2 - h), Nearest(w / 2 + h), h});
  }
  return out;
}

double DiscPosition(const DiscRow& row, int column, int width) {
  return (column - width / 2.0) / (row.halfChord + kChordGuard);
}

double LightFactor(double f, double x) {
  const double c = std::cos(kLunationTurn * f);
  double o = f > 0.5 ? -c : c;
  const double w = (kBandWidth - std::fabs(o)) / kBandScale;  // half-width of the soft band
  if (f <= 0.5) {
    o = -o;
    x = -x;
  }
  const double dark = (c + 1) * kDarkScale;  // the same cosine
  if (o > x + w) return 1;
  if (o > x - w) {
    const double u = (1 + std::sin(kQuarterTurn * (o - x) / w)) / 2;
    return u < dark ? dark : u;
  }
  return dark;
}

std::uint8_t ShadeChannel(std::uint8_t value, double factor) {
  return static_cast<std::uint8_t>(Nearest(value * factor));
}

std::uint32_t ShadeWord(std::uint32_t word, double factor) {
  const Rgb c = Channels(word);
  return static_cast<std::uint32_t>(ShadeChannel(c.red, factor)) << 16 |
         static_cast<std::uint32_t>(ShadeChannel(c.green, factor)) << 8 | ShadeChannel(c.blue, factor);
}

void ShadeMoon(const PixelSource& source, Canvas& window, PixelTarget& windowImage, double f, bool perPoint,
               int nowSize) {
  const int width = FacePixels(nowSize);
  if (perPoint && width > 0) window.SetScale(width, width, 0, 0);
  window.SetPersistentDrawing(true);
  const PixelWords src = source.ReadPixels();
  PixelWords dst = windowImage.ReadPixels();
  if (IsSquare(src, width) && IsSquare(dst, width)) {
    for (const DiscRow& row : DiscRows(width)) {
      for (int j = row.firstColumn; j <= row.lastColumn; ++j) {
        const auto k =
            static_cast<std::size_t>(row.row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(j);
        const std::uint32_t shaded = ShadeWord(src.words[k], LightFactor(f, DiscPosition(row, j, width)));
        if (perPoint) {
          window.SetPixel({static_cast<double>(j), static_cast<double>(row.row)}, Channels(shaded));
        } else {
          dst.words[k] = shaded;
        }
      }
    }
    if (!perPoint) windowImage.WritePixels(dst);
  }
  window.SetPersistentDrawing(false);
  window.Repaint();
}

}  // namespace lunacron
