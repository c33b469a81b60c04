/*
 * Owns a block of 32-bit pixels that both GDI and plain code write. GDI may batch its calls, so
 * the methods here that touch the words flush it first; code using Words or At directly must see
 * to that itself.
 */
#include "win32/dib.h"

#include <algorithm>
#include <cstring>

namespace lunacron {

// Sizes below 1 become 1. At 32 bits a pixel, rows have no padding, so a row is exactly width_
// words.
Dib::Dib(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -height_;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap_) {
    // Out of GDI memory: keep a 1 x 1 picture in plain memory so that drawing still has a target.
    width_ = height_ = 1;
    static std::uint32_t spare = 0;
    words_ = &spare;
    return;
  }
  words_ = static_cast<std::uint32_t*>(bits);
  Fill(0);
}

Dib::~Dib() {
  if (bitmap_) DeleteObject(bitmap_);
}

void Dib::Fill(std::uint32_t word) {
  GdiFlush();
  std::fill(words_, words_ + static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), word);
}

void Dib::CopyFrom(const Dib& other) {
  GdiFlush();
  if (other.width_ == width_ && other.height_ == height_) {
    std::memcpy(words_, other.words_, static_cast<std::size_t>(width_) * height_ * sizeof(std::uint32_t));
    return;
  }
  // Read makes a temporary copy, which the overload below then stretches.
  CopyFrom(other.Read());
}

// An empty picture, or one with fewer words than its size calls for, leaves the DIB unchanged.
void Dib::CopyFrom(const PixelWords& pixels) {
  if (pixels.width <= 0 || pixels.rows <= 0 ||
      pixels.words.size() < static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.rows))
    return;
  GdiFlush();
  // Nearest pixel when the sizes differ; the built-in and accepted pictures have the face's size.
  for (int y = 0; y < height_; ++y) {
    // Integer division rounds down: 2 source rows over 4 target rows give 0, 0, 1, 1, so the index
    // stays below pixels.rows.
    const int from = y * pixels.rows / height_;
    for (int x = 0; x < width_; ++x) {
      const std::uint32_t word =
          pixels.words[static_cast<std::size_t>(from * pixels.width + x * pixels.width / width_)];
      At(x, y) = word & 0xffffffu;
    }
  }
}

PixelWords Dib::Read() const {
  GdiFlush();
  PixelWords out{width_, height_,
                 std::vector<std::uint32_t>(words_, words_ + static_cast<std::size_t>(width_) * height_)};
  // Clears the top byte, which carries no colour, so that equal colours compare equal.
  for (std::uint32_t& word : out.words) word &= 0xffffffu;
  return out;
}

ConstPixelRows Dib::Rows() const {
  GdiFlush();
  return {width_, height_, width_, words_};
}

PixelRows Dib::WriteRows() {
  GdiFlush();
  return {width_, height_, width_, words_};
}

}  // namespace lunacron
