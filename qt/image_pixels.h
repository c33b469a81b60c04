#pragma once

#include <QImage>

#include "ui/pixel_image.h"

namespace lunacron {

// A QImage read as pixel words: the face pictures, the unshaded picture of a test.
class ImagePixels final : public PixelSource {
 public:
  ImagePixels() = default;
  explicit ImagePixels(QImage image) : image_(std::move(image)) {}
  const QImage& Image() const { return image_; }
  void SetImage(QImage image) { image_ = std::move(image); }
  PixelWords ReadPixels() const override;

 private:
  QImage image_;
};

// Pixel words of any QImage.
PixelWords PixelWordsOf(const QImage& image);

}  // namespace lunacron
