#include "tools/pictures/phase_icons.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/pictures/portable_math.h"

namespace lunacron::pictures {

namespace {

constexpr int kBlack = 0;
constexpr int kGrey = 8;
constexpr int kLightGrey = 7;
constexpr int kWhite = 15;
// Shares of the lit interior, darkest first, that show grey and light grey; the rest is white.
constexpr double kGreyShare = 0.35;
constexpr double kLightGreyShare = 0.50;

bool OnRim(int column, int row) {
  if (!InPhaseIconDisc(column, row)) return false;
  return !InPhaseIconDisc(column - 1, row) || !InPhaseIconDisc(column + 1, row) ||
         !InPhaseIconDisc(column, row - 1) || !InPhaseIconDisc(column, row + 1);
}

// The lit interior's half width in a row: the disc's row less its rim pixel on each side.
double InteriorHalfWidth(int row) {
  int first = kPhaseIconSize;
  int last = -1;
  for (int column = 0; column < kPhaseIconSize; ++column) {
    if (InPhaseIconDisc(column, row) && !OnRim(column, row)) {
      first = std::min(first, column);
      last = std::max(last, column);
    }
  }
  return last < first ? 0.0 : (last - first + 1) / 2.0;
}

// Whether a pixel is lit at lunation fraction f: the terminator is a half ellipse, at
// x = cos(2 pi f) of each row's half width (inside the rim when there is one), lit to its
// right while the moon waxes and mirrored while it wanes.
bool IsLit(double f, int column, int row, bool rimmed) {
  const double half = rimmed ? InteriorHalfWidth(row) : kPhaseIconRowWidths[row] / 2.0;
  if (half <= 0) return false;
  const double x = (column + 0.5 - kPhaseIconSize / 2.0) / half;
  const double terminator = portable::Cos(2 * std::numbers::pi * f);
  return f <= 0.5 ? x > terminator : -x > terminator;
}

}  // namespace

QList<QRgb> StandardSixteenColours() {
  return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
          qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
          qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
          qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

bool InPhaseIconDisc(int column, int row) {
  if (row < 0 || row >= kPhaseIconSize || column < 0 || column >= kPhaseIconSize) return false;
  const int width = kPhaseIconRowWidths[row];
  const int first = (kPhaseIconSize - width) / 2;
  return column >= first && column < first + width;
}

QImage PhaseIconMask() {
  QImage mask(kPhaseIconSize, kPhaseIconSize, QImage::Format_Mono);
  mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  mask.fill(0);
  for (int row = 0; row < kPhaseIconSize; ++row) {
    for (int column = 0; column < kPhaseIconSize; ++column) {
      mask.setPixel(column, row, InPhaseIconDisc(column, row) ? 1u : 0u);
    }
  }
  return mask;
}

GreyPicture PhaseIconPhoto(const MoonMap& map) {
  // Seven pixels of radius: the interior of the middle rows.
  const double centre = kPhaseIconSize / 2.0;
  return RenderMoonPhoto(map, kPhaseIconSize, {centre, centre}, centre - 1);
}

QImage DrawPhaseIcon(const GreyPicture& photo, int index) {
  const double f = static_cast<double>(index) / (kPhaseIconCount - 1);
  // The full moon keeps a one-pixel black rim; the other phases are lit up to the limb,
  // so that the thinnest crescents still show.
  const bool rimmed = index == (kPhaseIconCount - 1) / 2;
  // The photograph's grey at the two shares of the full disc's interior, so that the maria show
  // grey and only the brightest highlands white.
  std::vector<double> interior;
  for (int row = 0; row < kPhaseIconSize; ++row) {
    for (int column = 0; column < kPhaseIconSize; ++column) {
      if (InPhaseIconDisc(column, row) && !OnRim(column, row)) interior.push_back(photo.At(column, row));
    }
  }
  std::sort(interior.begin(), interior.end());
  const auto share = [&](double s) {
    return interior[static_cast<std::size_t>(s * static_cast<double>(interior.size() - 1))];
  };
  const double lightGreyFrom = share(kGreyShare);
  const double whiteFrom = share(kGreyShare + kLightGreyShare);

  QImage icon(kPhaseIconSize, kPhaseIconSize, QImage::Format_Indexed8);
  icon.setColorTable(StandardSixteenColours());
  icon.fill(kBlack);
  for (int row = 0; row < kPhaseIconSize; ++row) {
    for (int column = 0; column < kPhaseIconSize; ++column) {
      if (!InPhaseIconDisc(column, row) || (rimmed && OnRim(column, row)) || !IsLit(f, column, row, rimmed)) {
        continue;
      }
      const double grey = photo.At(column, row);
      const int colour = grey > whiteFrom ? kWhite : grey > lightGreyFrom ? kLightGrey : kGrey;
      icon.setPixel(column, row, static_cast<uint>(colour));
    }
  }
  return icon;
}

}  // namespace lunacron::pictures
