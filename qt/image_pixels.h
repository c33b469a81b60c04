#pragma once

#include <QImage>

#include "ui/pixel_image.h"

namespace lunacron {

// A QImage read as pixel words: the face pictures, the unshaded picture of a test.
class ImagePixels final : public PixelSource {
 public:
  ImagePixels() = default;
  explicit ImagePixels(const QImage& image) { SetImage(image); }
  const QImage& Image() const { return image_; }
  // Kept as a Format_RGB32 image, whose words are read in place.
  void SetImage(const QImage& image) { image_ = image.convertToFormat(QImage::Format_RGB32); }
  ConstPixelRows Rows() const override;

 private:
  QImage image_;
};

// Pixel words of any QImage.
PixelWords PixelWordsOf(const QImage& image);
// The rows of a Format_RGB32 image, in place; none for any other format.
ConstPixelRows RowsOf(const QImage& image);
PixelRows RowsOf(QImage& image);

}  // namespace lunacron
