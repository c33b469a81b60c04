#include "qt/image_pixels.h"

namespace lunacron {

PixelWords ImagePixels::ReadPixels() const { return PixelWordsOf(image_); }

PixelWords PixelWordsOf(const QImage& image) {
  const QImage rgb =
      image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
  const int width = rgb.width();
  const int rows = rgb.height();
  PixelWords out{
      width, rows,
      std::vector<std::uint32_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows))};
  std::uint32_t* word = out.words.data();
  for (int y = 0; y < rows; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < width; ++x) *word++ = line[x] & 0xffffffu;
  }
  return out;
}

}  // namespace lunacron
