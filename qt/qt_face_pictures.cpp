/*
 * Keeps face pictures by index, filling a slot from the built-in set on first use or from a user's
 * file on request. A failed load leaves the slot as it was.
 */
#include "qt/qt_face_pictures.h"

#include "assets/builtin_pictures.h"
#include "qt/user_picture.h"

namespace lunacron {

const ImagePixels& QtFacePictures::Picture(int k) const {
  const auto i = static_cast<std::size_t>(k);
  // at() throws on an index out of range, before the unchecked accesses below.
  if (!taken_.at(i)) {
    pictures_[i].SetImage(BuiltInFacePicture(k));
    taken_[i] = true;
  }
  return pictures_[i];
}

bool QtFacePictures::LoadPicture(int k, const std::string& path, int size) {
  QImage image = LoadPictureOfSize(path, size);
  if (image.isNull()) return false;
  const auto i = static_cast<std::size_t>(k);
  pictures_.at(i).SetImage(image);
  taken_[i] = true;
  return true;
}

}  // namespace lunacron
