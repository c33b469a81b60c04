#include "qt/qt_face_pictures.h"

#include "assets/builtin_pictures.h"
#include "qt/user_picture.h"

namespace lunacron {

QtFacePictures::QtFacePictures() {
  for (int k = 0; k < 3; ++k) pictures_[static_cast<std::size_t>(k)].SetImage(BuiltInFacePicture(k));
}

bool QtFacePictures::LoadPicture(int k, const std::string& path, int size) {
  QImage image = LoadPictureOfSize(path, size);
  if (image.isNull()) return false;
  pictures_.at(static_cast<std::size_t>(k)).SetImage(std::move(image));
  return true;
}

}  // namespace lunacron
