#include "tools/pictures/face_picture.h"

#include <algorithm>
#include <cmath>

#include "tools/pictures/canvas.h"
#include "tools/pictures/decorations.h"
#include "tools/pictures/dial_geometry.h"
#include "tools/pictures/disc_pixels.h"
#include "tools/pictures/moon_photo.h"
#include "tools/pictures/numerals.h"
#include "tools/pictures/portable_math.h"

namespace lunacron::pictures {

namespace {

// Sub-samples per axis for the photograph's anti-aliased edge.
constexpr int kEdgeSamples = 8;

// The night sky of the ring, tinted by the season: the colour at each month's numeral.
const QColor kSky[12] = {
    {18, 30, 78}, {22, 30, 82}, {34, 28, 84}, {44, 28, 84}, {36, 30, 80}, {14, 40, 74},
    {12, 32, 78}, {18, 26, 74}, {34, 24, 66}, {50, 22, 54}, {44, 22, 60}, {28, 26, 72},
};

void DrawBezel(Canvas& canvas, const DialGeometry& dial) {
  // Brushed gold: light and dark bands round the circle, as if lit from the top left.
  Paint gold = Paint::Conical(dial.Centre(), 135);
  const QColor light(250, 222, 132);
  const QColor dark(150, 110, 20);
  const QColor mid(206, 166, 52);
  gold.SetColorAt(0.0, light);
  gold.SetColorAt(0.25, mid);
  gold.SetColorAt(0.5, dark);
  gold.SetColorAt(0.75, mid);
  gold.SetColorAt(1.0, light);
  canvas.FillCircle(dial.Centre(), dial.outer, gold);
  // A dark line between the bezel and the sky.
  canvas.FillCircle(dial.Centre(), dial.bezelInner, QColor(40, 26, 4));
}

void DrawSky(Canvas& canvas, const DialGeometry& dial) {
  // The conical paint runs counter-clockwise from 3 o'clock; month m sits at
  // (m - 1) * 30 degrees clockwise from the top.
  Paint tint = Paint::Conical(dial.Centre(), 90);
  for (int month = 1; month <= 12; ++month) {
    const double stop = std::fmod(360.0 - DialGeometry::MonthAngle(month), 360.0) / 360.0;
    tint.SetColorAt(stop, kSky[month - 1]);
  }
  tint.SetColorAt(1.0, kSky[0]);
  const double sky = dial.bezelInner - std::max(0.6, dial.size / 200.0);
  canvas.FillCircle(dial.Centre(), sky, tint);
  // Deeper towards the bezel, lighter towards the moon.
  Paint depth = Paint::Radial(dial.Centre(), sky);
  const double inner = dial.RingInner() / sky;
  depth.SetColorAt(0, QColor(120, 140, 200, 70));
  depth.SetColorAt(inner, QColor(120, 140, 200, 40));
  depth.SetColorAt(std::min(1.0, inner + (1 - inner) * 0.45), QColor(0, 0, 0, 0));
  depth.SetColorAt(1, QColor(0, 0, 16, 120));
  canvas.FillCircle(dial.Centre(), sky, depth);
}

NumeralStyle NumeralStyleFor(const DialGeometry& dial) {
  NumeralStyle style;
  style.height = dial.numeralHeight;
  style.figure = QColor(255, 250, 232);
  style.edge = QColor(214, 170, 48);
  if (dial.size >= 240) {
    style.figureWidth = 2.5;
    style.edgeWidth = 0.95;
    style.shadow = QColor(0, 0, 10, 150);
    style.shadowOffset = {0.9, 1.2};
  } else if (dial.size >= 120) {
    style.figureWidth = 1.55;
    style.edgeWidth = 0.6;
    style.shadow = QColor(0, 0, 10, 130);
    style.shadowOffset = {0.5, 0.7};
  } else {
    style.figureWidth = 1.05;
    style.edgeWidth = 0.3;
    style.shadow = QColor(0, 0, 0, 0);
  }
  return style;
}

void DrawNumerals(Canvas& canvas, const DialGeometry& dial) {
  const NumeralStyle style = NumeralStyleFor(dial);
  for (int month = 1; month <= 12; ++month) {
    DrawNumeral(canvas, month, dial.At(dial.numeralRadius, DialGeometry::MonthAngle(month)), style);
  }
}

void DrawMoonSurround(Canvas& canvas, const DialGeometry& dial) {
  // A light glow round a thin black circle.
  const double rim = dial.moon + dial.blackRim;
  const double outer = rim + dial.glow;
  Paint glow = Paint::Radial(dial.Centre(), outer);
  const double start = rim / outer;
  glow.SetColorAt(0, QColor(255, 250, 228, 235));
  glow.SetColorAt(start, QColor(255, 250, 228, 235));
  glow.SetColorAt(start + (1 - start) * 0.35, QColor(250, 236, 190, 120));
  glow.SetColorAt(1, QColor(240, 220, 170, 0));
  canvas.FillCircle(dial.Centre(), outer, glow);
  canvas.FillCircle(dial.Centre(), rim, Qt::black);
}

QRgb GreyPixel(double grey) {
  const int g = std::clamp(static_cast<int>(std::lround(grey)), 0, 255);
  return qRgb(g, g, g);
}

// The photograph over the picture: every re-lit pixel wholly photograph, the pixels round the
// disc's edge mixed with what lies beneath by how much of them the disc covers.
void DrawPhotograph(QImage& picture, const MoonMap& map, const DialGeometry& dial) {
  const int size = dial.size;
  const GreyPicture photo = RenderMoonPhoto(map, size, dial.Centre(), dial.moon);
  for (int row = 0; row < size; ++row) {
    QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(row));
    for (int column = 0; column < size; ++column) {
      const double grey = photo.At(column, row);
      if (IsRelitDiscPixel(size, column, row)) {
        line[column] = GreyPixel(grey);
        continue;
      }
      const double reach = portable::Hypot(column + 0.5 - dial.Centre().x(), row + 0.5 - dial.Centre().y());
      if (reach > dial.moon + 1) continue;
      int inside = 0;
      for (int sy = 0; sy < kEdgeSamples; ++sy) {
        for (int sx = 0; sx < kEdgeSamples; ++sx) {
          const double x = column + (sx + 0.5) / kEdgeSamples - dial.Centre().x();
          const double y = row + (sy + 0.5) / kEdgeSamples - dial.Centre().y();
          if (x * x + y * y <= dial.moon * dial.moon) ++inside;
        }
      }
      if (inside == 0) continue;
      const double cover = static_cast<double>(inside) / (kEdgeSamples * kEdgeSamples);
      const QColor below = QColor::fromRgb(line[column]);
      const auto mix = [&](int channel) {
        return std::clamp(static_cast<int>(std::lround(channel * (1 - cover) + grey * cover)), 0, 255);
      };
      line[column] = qRgb(mix(below.red()), mix(below.green()), mix(below.blue()));
    }
  }
}

}  // namespace

QImage DrawFacePicture(const MoonMap& map, int size) {
  const DialGeometry dial = DialGeometryFor(size);
  Canvas canvas(size, size, kCornerGrey);
  DrawBezel(canvas, dial);
  DrawSky(canvas, dial);
  DrawMoonSurround(canvas, dial);
  DrawSeasons(canvas, dial);
  DrawNumerals(canvas, dial);
  QImage picture = canvas.ToImage(QImage::Format_RGB32);
  DrawPhotograph(picture, map, dial);
  return picture;
}

}  // namespace lunacron::pictures
