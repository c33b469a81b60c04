#pragma once

#include <windows.h>

#include <cstdint>

#include "ui/pixel_image.h"

namespace lunacron {

// A 32-bit top-down DIB section: words 0x00RRGGBB that GDI draws and blits, row i at
// [i * width, i * width + width).
class Dib {
 public:
  Dib(int width, int height);
  ~Dib();
  Dib(const Dib&) = delete;
  Dib& operator=(const Dib&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  HBITMAP Bitmap() const { return bitmap_; }
  std::uint32_t* Words() { return words_; }
  const std::uint32_t* Words() const { return words_; }
  std::uint32_t& At(int x, int y) { return words_[y * width_ + x]; }

  void Fill(std::uint32_t word);
  // The same size: a copy of the words; another size: the picture stretched over the whole DIB.
  void CopyFrom(const Dib& other);
  void CopyFrom(const PixelWords& pixels);
  PixelWords Read() const;
  // The words in place, once GDI has finished drawing into them.
  ConstPixelRows Rows() const;
  PixelRows WriteRows();

 private:
  int width_;
  int height_;
  HBITMAP bitmap_ = nullptr;
  std::uint32_t* words_ = nullptr;
};

}  // namespace lunacron
