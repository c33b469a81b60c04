#pragma once

#include <array>

#include "qt/image_pixels.h"
#include "ui/face_pictures.h"

namespace lunacron {

// The face pictures as QImages, the built-in ones to begin with.
class QtFacePictures final : public FacePictures {
 public:
  QtFacePictures();
  const ImagePixels& Picture(int k) const override { return pictures_.at(static_cast<std::size_t>(k)); }
  bool LoadPicture(int k, const std::string& path, int size) override;

 private:
  std::array<ImagePixels, 3> pictures_;
};

}  // namespace lunacron
