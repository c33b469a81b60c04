#include "assets/builtin_pictures.h"

#include <QString>

// The resources of a static library must be registered by hand; this also keeps the linker
// from dropping them. Q_INIT_RESOURCE must be used outside any namespace, anonymous ones too.
static void RegisterPictures() { Q_INIT_RESOURCE(pictures); }

namespace {

QImage Resource(const QString& name) {
  static const bool registered = (RegisterPictures(), true);
  static_cast<void>(registered);
  return QImage(QStringLiteral(":/lunacron/") + name);
}

constexpr int kFaceSizes[] = {60, 120, 240};
constexpr int kPhaseIcons = 17;

}  // namespace

namespace lunacron {

QImage BuiltInFacePicture(int k) {
  if (k < 0 || k > 2) return {};
  return Resource(QStringLiteral("face%1.bmp").arg(kFaceSizes[k])).convertToFormat(QImage::Format_RGB32);
}

QImage PhaseIcon(int index) {
  if (index < 0 || index >= kPhaseIcons) return {};
  QImage icon = Resource(QStringLiteral("phase%1.bmp").arg(index, 2, 10, QLatin1Char('0')))
                    .convertToFormat(QImage::Format_ARGB32);
  const QImage mask = Resource(QStringLiteral("phase_mask.png")).convertToFormat(QImage::Format_RGB32);
  for (int row = 0; row < icon.height(); ++row) {
    for (int column = 0; column < icon.width(); ++column) {
      // The mask is white on the disc.
      if (qRed(mask.pixel(column, row)) == 0) icon.setPixel(column, row, qRgba(0, 0, 0, 0));
    }
  }
  return icon;
}

QIcon ProgramIcon() {
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(Resource(QStringLiteral("icon32.png"))));
  icon.addPixmap(QPixmap::fromImage(Resource(QStringLiteral("icon16.png"))));
  return icon;
}

}  // namespace lunacron
