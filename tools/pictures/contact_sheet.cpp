/*
 * Lays all the built-in pictures out on one sheet for viewing: the faces in the top row, the
 * numbered phase icons below, the program icons at the bottom. The positions of the rows and the
 * sheet's size are worked out first from the size constants, because the canvas cannot grow.
 * Pictures are then enlarged by whole factors and placed from left to right.
 */
#include <algorithm>

#include "tools/pictures/canvas.h"
#include "tools/pictures/generate.h"
#include "tools/pictures/numerals.h"
#include "tools/pictures/phase_icons.h"

namespace lunacron::pictures {

namespace {

constexpr int kMargin = 24;
constexpr int kFaceZoom = 2;
constexpr int kIconZoom = 3;
constexpr int kIconGap = 6;
constexpr int kLabelHeight = 10;
const QColor kPaper(232, 232, 232);
const QColor kInk(90, 90, 90);

// The phase icon as it shows: its colours where the mask is white, the paper elsewhere.
QImage MaskedIcon(const QImage& icon, const QImage& mask) {
  QImage shown = icon.convertToFormat(QImage::Format_ARGB32);
  for (int row = 0; row < shown.height(); ++row) {
    for (int column = 0; column < shown.width(); ++column) {
      // Index 0 of the mask clears the pixel. The mask must be an indexed image at least as large
      // as the icon.
      if (mask.pixelIndex(column, row) == 0) shown.setPixel(column, row, qRgba(0, 0, 0, 0));
    }
  }
  return shown;
}

// Each pixel as a square of zoom x zoom.
QImage Enlarged(const QImage& image, int zoom) {
  const QImage source = image.convertToFormat(QImage::Format_ARGB32);
  QImage big(source.size() * zoom, QImage::Format_ARGB32);
  for (int row = 0; row < big.height(); ++row) {
    // Whole-number division repeats each source row: at zoom 3, rows 0 to 2 read row 0 and rows 3
    // to 5 read row 1.
    const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(row / zoom));
    QRgb* to = reinterpret_cast<QRgb*>(big.scanLine(row));
    for (int column = 0; column < big.width(); ++column) to[column] = from[column / zoom];
  }
  return big;
}

}  // namespace

QImage DrawContactSheet(const BuiltInPictures& pictures) {
  // The last face size sets the height of the row, so it has to be the largest for the others to
  // fit.
  const int faceRow = kFaceSizes.back() * kFaceZoom;
  int facesWidth = kMargin;
  for (const int size : kFaceSizes) facesWidth += size * kFaceZoom + kMargin;
  const int icon = kPhaseIconSize * kIconZoom;
  // There is one gap fewer than there are icons, with a margin at both ends.
  const int iconsWidth = kMargin * 2 + kPhaseIconCount * icon + (kPhaseIconCount - 1) * kIconGap;
  const int width = std::max(facesWidth, iconsWidth);
  const int iconsTop = kMargin + faceRow + kMargin;
  const int programTop = iconsTop + icon + kLabelHeight + kMargin;
  const int height = programTop + kProgramIconSizes.back() * kIconZoom + kMargin;

  Canvas sheet(width, height, kPaper);
  int x = kMargin;
  for (const QImage& face : pictures.faces) {
    const QImage big = Enlarged(face, kFaceZoom);
    // Faces stand on a common bottom line, so smaller ones start lower.
    sheet.DrawImage({x, kMargin + faceRow - big.height()}, big);
    x += big.width() + kMargin;
  }
  NumeralStyle label;
  label.height = kLabelHeight - 2;
  label.figureWidth = 1.2;
  // No edge and a clear shadow leave plain figures, legible at this small size.
  label.edgeWidth = 0;
  label.figure = kInk;
  label.edge = kInk;
  label.shadow = QColor(0, 0, 0, 0);
  for (int i = 0; i < kPhaseIconCount; ++i) {
    const int left = kMargin + i * (icon + kIconGap);
    // Reads kPhaseIconCount entries, so the set of phase icons must hold at least that many.
    sheet.DrawImage({left, iconsTop},
                    Enlarged(MaskedIcon(pictures.phaseIcons[static_cast<std::size_t>(i)], pictures.phaseMask),
                             kIconZoom));
    DrawNumeral(sheet, i, QPointF(left + icon / 2.0, iconsTop + icon + kLabelHeight / 2.0 + 2), label);
  }
  x = kMargin;
  // Runs backwards, so the last program icon, whose size the sheet's height allows for, stands
  // leftmost.
  for (auto it = pictures.programIcons.rbegin(); it != pictures.programIcons.rend(); ++it) {
    const QImage big = Enlarged(*it, kIconZoom);
    sheet.DrawImage({x, programTop}, big);
    x += big.width() + kMargin;
  }
  // The paper is opaque, so dropping the alpha loses nothing.
  return sheet.ToImage(QImage::Format_RGB32);
}

}  // namespace lunacron::pictures
