#pragma once

#include <string>

#include "ui/pixel_image.h"

namespace lunacron {

// The clock window's face pictures picBack(k), k = 0, 1, 2 for the size classes of
// 60, 120 and 240 pixels: the built-in ones until a user's picture replaces one.
class FacePictures {
 public:
  virtual ~FacePictures() = default;
  virtual const PixelSource& Picture(int k) const = 0;
  // picBack(k) takes the picture file when its header says size x size pixels and
  // it decodes; otherwise false and picBack(k) stays as it was. Any format by content.
  virtual bool LoadPicture(int k, const std::string& path, int size) = 0;
};

}  // namespace lunacron
