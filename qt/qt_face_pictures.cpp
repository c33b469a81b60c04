#include "qt/qt_face_pictures.h"

#include <QImageReader>

#include "assets/builtin_pictures.h"

namespace lunacron {

QtFacePictures::QtFacePictures() {
  for (int k = 0; k < 3; ++k) pictures_[static_cast<std::size_t>(k)].SetImage(BuiltInFacePicture(k));
}

bool QtFacePictures::LoadPicture(int k, const std::string& path, int size) {
  QImageReader reader(QString::fromStdString(path));
  reader.setDecideFormatFromContent(true);
  // The header's size first: a picture of the wrong size is never decoded.
  if (reader.size() != QSize(size, size)) return false;
  QImage image = reader.read();
  if (image.isNull() || image.size() != QSize(size, size)) return false;
  pictures_.at(static_cast<std::size_t>(k)).SetImage(std::move(image));
  return true;
}

}  // namespace lunacron
