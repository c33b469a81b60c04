#include "assets/builtin_pictures.h"

#include <QString>
#include <array>

#include "settings/size_class.h"
#include "ui/tray_view.h"

// The resources of a static library must be registered by hand; this also keeps the linker
// from dropping them. Q_INIT_RESOURCE must be used outside any namespace, anonymous ones too.
static void RegisterPictures() { Q_INIT_RESOURCE(pictures); }

namespace {

QImage Resource(const QString& name) {
  static const bool registered = (RegisterPictures(), true);
  static_cast<void>(registered);
  return QImage(QStringLiteral(":/lunacron/") + name);
}

}  // namespace

namespace lunacron {

// Each picture is decoded once, however often a window or a tray icon is made anew.

QImage BuiltInFacePicture(int k) {
  static const std::array<QImage, 3> faces = [] {
    std::array<QImage, 3> decoded;
    for (int i = 0; i < 3; ++i) {
      const int pixels = FacePixels(i + kSmallestSizeClass);
      decoded[static_cast<std::size_t>(i)] =
          Resource(QStringLiteral("face%1.bmp").arg(pixels)).convertToFormat(QImage::Format_RGB32);
    }
    return decoded;
  }();
  if (k < 0 || k > 2) return {};
  return faces[static_cast<std::size_t>(k)];
}

QImage PhaseIcon(int index) {
  static const std::array<QImage, kLastPhaseIcon + 1> icons = [] {
    std::array<QImage, kLastPhaseIcon + 1> decoded;
    const QImage mask = Resource(QStringLiteral("phase_mask.png")).convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i <= kLastPhaseIcon; ++i) {
      QImage icon = Resource(QStringLiteral("phase%1.bmp").arg(i, 2, 10, QLatin1Char('0')))
                        .convertToFormat(QImage::Format_ARGB32);
      for (int row = 0; row < icon.height(); ++row) {
        for (int column = 0; column < icon.width(); ++column) {
          // The mask is white on the disc.
          if (qRed(mask.pixel(column, row)) == 0) icon.setPixel(column, row, qRgba(0, 0, 0, 0));
        }
      }
      decoded[static_cast<std::size_t>(i)] = icon;
    }
    return decoded;
  }();
  if (index < 0 || index > kLastPhaseIcon) return {};
  return icons[static_cast<std::size_t>(index)];
}

QIcon ProgramIcon() {
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(Resource(QStringLiteral("icon32.png"))));
  icon.addPixmap(QPixmap::fromImage(Resource(QStringLiteral("icon16.png"))));
  return icon;
}

}  // namespace lunacron
