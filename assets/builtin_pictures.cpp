#include "assets/builtin_pictures.h"

#include <QImageReader>
#include <QString>
#include <array>

#include "settings/size_class.h"
#include "ui/tray_view.h"

// The resources of a static library must be registered by hand; this also keeps the linker
// from dropping them. Q_INIT_RESOURCE must be used outside any namespace, anonymous ones too.
static void RegisterPictures() { Q_INIT_RESOURCE(pictures); }

namespace {

// A built-in picture in the format it is stored in. The format is named and not guessed:
// guessing asks every image plugin, loading each of them.
QImage Resource(const QString& name, const char* format) {
  static const bool registered = (RegisterPictures(), true);
  static_cast<void>(registered);
  QImageReader reader(QStringLiteral(":/lunacron/") + name, format);
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace

namespace lunacron {

// Each picture is decoded when it is first shown, and once, however often a window or a
// tray icon is made anew.

QImage BuiltInFacePicture(int k) {
  if (k < 0 || k > 2) return {};
  static std::array<QImage, 3> faces;
  QImage& face = faces[static_cast<std::size_t>(k)];
  if (face.isNull()) {
    const int pixels = FacePixels(k + kSmallestSizeClass);
    face = Resource(QStringLiteral("face%1.bmp").arg(pixels), "BMP").convertToFormat(QImage::Format_RGB32);
  }
  return face;
}

QImage PhaseIcon(int index) {
  if (index < 0 || index > kLastPhaseIcon) return {};
  static std::array<QImage, kLastPhaseIcon + 1> icons;
  QImage& icon = icons[static_cast<std::size_t>(index)];
  if (icon.isNull()) {
    static const QImage mask =
        Resource(QStringLiteral("phase_mask.png"), "PNG").convertToFormat(QImage::Format_RGB32);
    icon = Resource(QStringLiteral("phase%1.bmp").arg(index, 2, 10, QLatin1Char('0')), "BMP")
               .convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < icon.height(); ++row) {
      for (int column = 0; column < icon.width(); ++column) {
        // The mask is white on the disc.
        if (qRed(mask.pixel(column, row)) == 0) icon.setPixel(column, row, qRgba(0, 0, 0, 0));
      }
    }
  }
  return icon;
}

QIcon ProgramIcon() {
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(Resource(QStringLiteral("icon32.png"), "PNG")));
  icon.addPixmap(QPixmap::fromImage(Resource(QStringLiteral("icon16.png"), "PNG")));
  return icon;
}

}  // namespace lunacron
