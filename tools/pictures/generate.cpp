/*
 * Draws the faces, phase icons, mask and program icons from one moon map, and writes them as files
 * into a folder. Drawing and writing are separate steps joined by one struct of images, so a
 * caller can reuse the drawn images for other output. File names are derived from a picture's
 * position in its array or vector, so the drawing order must match the size tables. Writing stops
 * at the first failure and leaves the files already written in place.
 */
#include "tools/pictures/generate.h"

#include <QDir>

#include "tools/pictures/face_picture.h"
#include "tools/pictures/palette.h"
#include "tools/pictures/phase_icons.h"
#include "tools/pictures/program_icon.h"

namespace lunacron::pictures {

namespace {

// Palette entries kept for the moon photograph's greys, and their range.
constexpr int kMoonGreys = 72;
// Covers the tones that RenderMoonPhoto gives to the disc, 56 to 250; a wider tone curve there
// needs a wider range here.
constexpr int kMoonGreyLow = 50;
constexpr int kMoonGreyHigh = 250;
// 96 dots per inch.
constexpr int kDotsPerMeter = 3780;

}  // namespace

QString FaceFileName(int k) {
  return QStringLiteral("face%1.bmp").arg(kFaceSizes[static_cast<std::size_t>(k)]);
}

// Padded to two digits, so index 7 gives phase07.bmp and the names sort in index order.
QString PhaseIconFileName(int index) {
  return QStringLiteral("phase%1.bmp").arg(index, 2, 10, QLatin1Char('0'));
}

QString PhaseMaskFileName() { return QStringLiteral("phase_mask.png"); }

QString ProgramIconFileName(int k) {
  return QStringLiteral("icon%1.png").arg(kProgramIconSizes[static_cast<std::size_t>(k)]);
}

BuiltInPictures DrawBuiltInPictures(const MoonMap& map) {
  BuiltInPictures pictures;
  const PaletteRequest palette{{kCornerGrey.rgb(), qRgb(0, 0, 0)}, kMoonGreys, kMoonGreyLow, kMoonGreyHigh};
  for (std::size_t k = 0; k < kFaceSizes.size(); ++k) {
    pictures.faces[k] = QuantizeToPalette(DrawFacePicture(map, kFaceSizes[k]), palette);
  }
  // Rendered once, outside the loop, because all the icons are drawn from the same photograph.
  const GreyPicture iconPhoto = PhaseIconPhoto(map);
  for (int index = 0; index < kPhaseIconCount; ++index)
    pictures.phaseIcons.push_back(DrawPhaseIcon(iconPhoto, index));
  pictures.phaseMask = PhaseIconMask();
  for (std::size_t k = 0; k < kProgramIconSizes.size(); ++k) {
    pictures.programIcons[k] = DrawProgramIcon(map, kProgramIconSizes[k]);
  }
  return pictures;
}

bool SavePicture(const QImage& picture, const QString& path, const char* format) {
  // QImage shares its pixels until one side is changed, so setting the resolution leaves the
  // caller's picture as it was.
  QImage copy = picture;
  copy.setDotsPerMeterX(kDotsPerMeter);
  copy.setDotsPerMeterY(kDotsPerMeter);
  return copy.save(path, format);
}

bool WriteBuiltInPictures(const BuiltInPictures& pictures, const QString& folder, QString& failed) {
  const QDir dir(folder);
  // mkpath also succeeds when the folder is already there, so a second run writes over the earlier
  // files.
  if (!dir.mkpath(QStringLiteral("."))) {
    failed = folder;
    return false;
  }
  const auto write = [&](const QImage& image, const QString& name, const char* format) {
    const QString path = dir.filePath(name);
    if (SavePicture(image, path, format)) return true;
    failed = path;
    return false;
  };
  for (std::size_t k = 0; k < pictures.faces.size(); ++k) {
    if (!write(pictures.faces[k], FaceFileName(static_cast<int>(k)), "BMP")) return false;
  }
  for (std::size_t i = 0; i < pictures.phaseIcons.size(); ++i) {
    if (!write(pictures.phaseIcons[i], PhaseIconFileName(static_cast<int>(i)), "BMP")) return false;
  }
  // A PNG: the bitmap writer leaves the padding of 1-bit rows unset.
  if (!write(pictures.phaseMask, PhaseMaskFileName(), "PNG")) return false;
  for (std::size_t k = 0; k < pictures.programIcons.size(); ++k) {
    if (!write(pictures.programIcons[k], ProgramIconFileName(static_cast<int>(k)), "PNG")) return false;
  }
  return true;
}

}  // namespace lunacron::pictures
