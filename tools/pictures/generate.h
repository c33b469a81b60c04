#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <vector>

#include "settings/size_class.h"
#include "tools/pictures/moon_map.h"

namespace lunacron::pictures {

// Every built-in picture, as it is stored.
struct BuiltInPictures {
  std::array<QImage, 3> faces;         // 60, 120, 240 pixels; 8-bit with 256 palette entries
  std::vector<QImage> phaseIcons;      // 17 icons, 16 x 16, 8-bit with the 16 standard colours
  QImage phaseMask;                    // 1-bit, white on the disc
  std::array<QImage, 2> programIcons;  // 16 and 32 pixels, with transparency
};

inline constexpr std::array<int, 3> kFaceSizes = {FacePixels(-1), FacePixels(0), FacePixels(1)};
inline constexpr std::array<int, 2> kProgramIconSizes = {16, 32};

// The file names in the assets folder.
QString FaceFileName(int k);           // face60.bmp, face120.bmp, face240.bmp
QString PhaseIconFileName(int index);  // phase00.bmp .. phase16.bmp
QString PhaseMaskFileName();           // phase_mask.png
QString ProgramIconFileName(int k);    // icon16.png, icon32.png

BuiltInPictures DrawBuiltInPictures(const MoonMap& map);

// Saves a picture at 96 dots per inch, whatever the screen, so that the bytes never change.
bool SavePicture(const QImage& picture, const QString& path, const char* format);

// Writes the pictures into `folder`, made first with its parents when missing; false, with the
// failing path in `failed`, when the folder cannot be made or a file cannot be written.
bool WriteBuiltInPictures(const BuiltInPictures& pictures, const QString& folder, QString& failed);

// All pictures enlarged on one sheet, with the phase icons' numbers below them.
QImage DrawContactSheet(const BuiltInPictures& pictures);

}  // namespace lunacron::pictures
