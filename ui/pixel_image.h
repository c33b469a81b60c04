#pragma once

#include <cstdint>
#include <vector>

namespace lunacron {

// 32-bit top-down pixel words 0x00RRGGBB, row i at [i * width, i * width + width).
struct PixelWords {
  int width = 0;
  int rows = 0;
  std::vector<std::uint32_t> words;
};

// A picture whose pixels can be read as words.
class PixelSource {
 public:
  virtual ~PixelSource() = default;
  virtual PixelWords ReadPixels() const = 0;
};

// The window's persistent image: read, and written back in one transfer.
class PixelTarget : public PixelSource {
 public:
  virtual void WritePixels(const PixelWords& pixels) = 0;
};

}  // namespace lunacron
