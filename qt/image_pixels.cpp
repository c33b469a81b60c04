/*
 * Gives access to the 32-bit words of QImages, either in place as rows or copied into a vector.
 * The in-place views own nothing, so the image must outlive them and keep its buffer.
 */
#include "qt/image_pixels.h"

namespace lunacron {

ConstPixelRows ImagePixels::Rows() const { return RowsOf(image_); }

ConstPixelRows RowsOf(const QImage& image) {
  if (image.format() != QImage::Format_RGB32) return {};
  // The stride is counted in words, not bytes: a row of 400 bytes gives 100.
  return {image.width(), image.height(), image.bytesPerLine() / 4,
          reinterpret_cast<const std::uint32_t*>(image.constBits())};
}

PixelRows RowsOf(QImage& image) {
  if (image.format() != QImage::Format_RGB32) return {};
  // bits() first detaches an image that shares its data, so writes through these rows do not reach
  // other copies.
  return {image.width(), image.height(), image.bytesPerLine() / 4,
          reinterpret_cast<std::uint32_t*>(image.bits())};
}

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
    // The top byte is cleared: 0xff102030 becomes 0x102030.
    for (int x = 0; x < width; ++x) *word++ = line[x] & 0xffffffu;
  }
  return out;
}

}  // namespace lunacron
