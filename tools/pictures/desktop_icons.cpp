/*
 * Makes round desktop icons from the square face picture and saves them as PNG files. RoundFace
 * cuts the corners away through the alpha channel, DrawDesktopIcon lays the hands over the result,
 * and WriteDesktopIcons does this for each listed size, stopping at the first file that can't be
 * saved.
 */
#include "tools/pictures/desktop_icons.h"

#include <QDir>
#include <algorithm>
#include <cmath>

#include "tools/pictures/canvas.h"
#include "tools/pictures/face_picture.h"
#include "tools/pictures/generate.h"
#include "tools/pictures/program_icon.h"

namespace lunacron::pictures {

namespace {

// Sub-samples per axis for the dial's anti-aliased edge.
constexpr int kEdgeSamples = 4;

// The share of the pixel inside the circle of `radius` round (centre, centre).
double Coverage(int column, int row, double centre, double radius) {
  // Samples sit at the middles of a 4 x 4 grid, so there are 17 possible shares; 8 hits give 0.5,
  // which RoundFace rounds to alpha 128.
  int inside = 0;
  for (int sy = 0; sy < kEdgeSamples; ++sy) {
    for (int sx = 0; sx < kEdgeSamples; ++sx) {
      const double x = column + (sx + 0.5) / kEdgeSamples - centre;
      const double y = row + (sy + 0.5) / kEdgeSamples - centre;
      inside += x * x + y * y <= radius * radius;
    }
  }
  return static_cast<double>(inside) / (kEdgeSamples * kEdgeSamples);
}

// The face with the corners outside the dial made transparent.
QImage RoundFace(const MoonMap& map, int size) {
  const QImage face = DrawFacePicture(map, size);
  // This format keeps colour unmultiplied by alpha, so edge pixels can take the face's colours as
  // they are.
  QImage round(size, size, QImage::Format_ARGB32);
  const double centre = size / 2.0;
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      // The centre serves as the radius too, so the circle touches the picture's sides.
      const int alpha = static_cast<int>(std::lround(255 * Coverage(column, row, centre, centre)));
      const QRgb c = face.pixel(column, row);
      round.setPixel(column, row, qRgba(qRed(c), qGreen(c), qBlue(c), alpha));
    }
  }
  return round;
}

}  // namespace

QString DesktopIconFileName(int size) { return QStringLiteral("lunacron-%1.png").arg(size); }

QImage DrawDesktopIcon(const MoonMap& map, int size) {
  Canvas canvas(size, size, Qt::transparent);
  canvas.DrawImage({0, 0}, RoundFace(map, size));
  // The floor matters only at 48 pixels, where size / 24 would be 2.
  const double width = std::max(2.5, size / 24.0);
  DrawTenPastTen(canvas, {size / 2.0, size / 2.0}, size / 2.0 * 0.92, width, std::max(0.8, size / 128.0),
                 width * 0.6);
  return canvas.ToImage(QImage::Format_ARGB32);
}

bool WriteDesktopIcons(const MoonMap& map, const QString& folder, QString& failed) {
  const QDir dir(folder);
  for (const int size : kDesktopIconSizes) {
    const QString path = dir.filePath(DesktopIconFileName(size));
    if (!SavePicture(DrawDesktopIcon(map, size), path, "PNG")) {
      // Icons saved before this one stay in the folder.
      failed = path;
      return false;
    }
  }
  return true;
}

}  // namespace lunacron::pictures
