#pragma once

#include <QImage>

#include "ui/pixel_image.h"

namespace lunacron {

// A picture that is only read, such as the unshaded face picture.
class ImagePixels final : public PixelSource {
 public:
  explicit ImagePixels(QImage image) : image_(std::move(image)) {}
  const QImage& Image() const { return image_; }
  PixelWords ReadPixels() const override;

 private:
  QImage image_;
};

}  // namespace lunacron
