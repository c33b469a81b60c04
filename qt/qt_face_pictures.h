#pragma once

#include <array>

#include "qt/image_pixels.h"
#include "ui/face_pictures.h"

namespace lunacron {

// The face pictures as QImages, the built-in ones to begin with: each taken when first
// asked for, so only the size in use is decoded.
class QtFacePictures final : public FacePictures {
 public:
  const ImagePixels& Picture(int k) const override;
  bool LoadPicture(int k, const std::string& path, int size) override;

 private:
  mutable std::array<ImagePixels, 3> pictures_;
  mutable std::array<bool, 3> taken_{};
};

}  // namespace lunacron
