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

bool IsSquare(const ConstPixelRows& pixels, int width) {
  return width > 0 && pixels.width == width && pixels.rows == width && pixels.stride >= width &&
         pixels.first != nullptr;
}

Rgb Channels(std::uint32_t word) {
  return {static_cast<std::uint8_t>(word >> 16 & 0xff), static_cast<std::uint8_t>(word >> 8 & 0xff),
          static_cast<std::uint8_t>(word & 0xff)};
}

// Nearest(y) for |y| < 2^51 without a library call: adding 2^52 rounds to a whole number
// in the current rounding mode, as nearbyint does, and taking it away again is exact.
double RoundToWhole(double y) {
  constexpr double kWholeStep = 0x1p52;
  return y < 0 ? (y - kWholeStep) + kWholeStep : (y + kWholeStep) - kWholeStep;
}

std::uint8_t ShadedChannel(std::uint8_t value, double factor) {
  return static_cast<std::uint8_t>(RoundToWhole(value * factor));
}

// ShadeWord, for the loops to inline.
std::uint32_t Shaded(std::uint32_t word, double factor) {
  const Rgb c = Channels(word);
  return static_cast<std::uint32_t>(ShadedChannel(c.red, factor)) << 16 |
         static_cast<std::uint32_t>(ShadedChannel(c.green, factor)) << 8 | ShadedChannel(c.blue, factor);
}

// The light factor's terms that depend on the fraction alone, worked out once:
// LightOf(f).Factor(x) is exactly LightFactor(f, x).
class LightOf {
 public:
  explicit LightOf(double f) {
    const double c = std::cos(kLunationTurn * f);
    const double o = f > 0.5 ? -c : c;
    w_ = (kBandWidth - std::fabs(o)) / kBandScale;  // half-width of the soft band
    mirrored_ = f <= 0.5;
    o_ = mirrored_ ? -o : o;
    dark_ = (c + 1) * kDarkScale;  // the same cosine
  }

  double Factor(double x) const {
    if (mirrored_) x = -x;
    if (o_ > x + w_) return 1;
    if (o_ > x - w_) {
      const double u = (1 + std::sin(kQuarterTurn * (o_ - x) / w_)) / 2;
      return u < dark_ ? dark_ : u;
    }
    return dark_;
  }

 private:
  bool mirrored_;  // waxing: x is mirrored, so the lit side is on the right
  double o_;       // the middle of the soft band, in the mirrored frame
  double w_;       // the band's half-width
  double dark_;    // the factor of the unlit side
};

bool SameSpan(const DiscRow& a, const DiscRow& b) {
  return a.firstColumn == b.firstColumn && a.lastColumn == b.lastColumn && a.halfChord == b.halfChord;
}

// The light factor of every disc pixel for fraction f, row after row as the disc lists them.
// A row as far below the centre as another is above has that row's half chord and columns,
// and so its factors: they are taken over, not worked out again.
std::vector<double> DiscFactors(const std::vector<DiscRow>& disc, int width, double f) {
  const LightOf light(f);
  std::size_t pixels = 0;
  for (const DiscRow& row : disc) pixels += static_cast<std::size_t>(row.lastColumn - row.firstColumn + 1);
  std::vector<double> factors;
  factors.reserve(pixels);
  std::vector<std::size_t> rowStart(disc.size());
  for (std::size_t r = 0; r < disc.size(); ++r) {
    const DiscRow& row = disc[r];
    rowStart[r] = factors.size();
    const std::size_t mirror = disc.size() - 1 - r;
    if (mirror < r && SameSpan(disc[mirror], row)) {
      const auto from = factors.begin() + static_cast<std::ptrdiff_t>(rowStart[mirror]);
      factors.insert(factors.end(), from, from + (row.lastColumn - row.firstColumn + 1));
    } else {
      for (int j = row.firstColumn; j <= row.lastColumn; ++j) {
        factors.push_back(light.Factor(DiscPosition(row, j, width)));
      }
    }
  }
  return factors;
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

double LightFactor(double f, double x) { return LightOf(f).Factor(x); }

std::uint8_t ShadeChannel(std::uint8_t value, double factor) { return ShadedChannel(value, factor); }

std::uint32_t ShadeWord(std::uint32_t word, double factor) { return Shaded(word, factor); }

void ShadeMoon(const PixelSource& source, Canvas& window, PixelTarget& windowImage, double f, bool perPoint,
               int nowSize) {
  const int width = FacePixels(nowSize);
  if (perPoint && width > 0) window.SetScale(width, width, 0, 0);
  window.SetPersistentDrawing(true);
  const ConstPixelRows src = source.Rows();
  if (IsSquare(src, width) && IsSquare(windowImage.Rows(), width)) {
    const std::vector<DiscRow> disc = DiscRows(width);
    const std::vector<double> factors = DiscFactors(disc, width, f);
    const double* u = factors.data();
    const PixelRows dst = perPoint ? PixelRows{} : windowImage.WriteRows();
    std::vector<std::uint32_t> shaded(static_cast<std::size_t>(width));
    for (const DiscRow& row : disc) {
      const std::uint32_t* from = src.Row(row.row) + row.firstColumn;
      const int count = row.lastColumn - row.firstColumn + 1;
      for (int n = 0; n < count; ++n) shaded[static_cast<std::size_t>(n)] = Shaded(from[n], *u++);
      if (perPoint) {
        for (int n = 0; n < count; ++n) {
          window.SetPixel({static_cast<double>(row.firstColumn + n), static_cast<double>(row.row)},
                          Channels(shaded[static_cast<std::size_t>(n)]));
        }
      } else {
        std::uint32_t* to = dst.Row(row.row) + row.firstColumn;
        for (int n = 0; n < count; ++n) to[n] = (to[n] & 0xff000000u) | shaded[static_cast<std::size_t>(n)];
      }
    }
  }
  window.SetPersistentDrawing(false);
  window.Repaint();
}

}  // namespace lunacron
