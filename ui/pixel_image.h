#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lunacron {

// 32-bit top-down pixel words 0x00RRGGBB, row i at [i * width, i * width + width).
struct PixelWords {
  int width = 0;
  int rows = 0;
  std::vector<std::uint32_t> words;
};

// Pixel words in place: row i starts at first + i * stride. The colour is a word's low
// 24 bits (0x00RRGGBB); the top byte belongs to the image and is kept when a word is written.
template <typename Word>
struct PixelRowsOf {
  int width = 0;
  int rows = 0;
  std::ptrdiff_t stride = 0;  // words from one row to the next
  Word* first = nullptr;
  Word* Row(int i) const { return first + i * stride; }
};
using ConstPixelRows = PixelRowsOf<const std::uint32_t>;
using PixelRows = PixelRowsOf<std::uint32_t>;

// The rows of words held in a PixelWords.
inline ConstPixelRows RowsOf(const PixelWords& pixels) {
  return {pixels.width, pixels.rows, pixels.width, pixels.words.data()};
}
inline PixelRows RowsOf(PixelWords& pixels) {
  return {pixels.width, pixels.rows, pixels.width, pixels.words.data()};
}

// A picture whose pixels can be read as words.
class PixelSource {
 public:
  virtual ~PixelSource() = default;
  virtual ConstPixelRows Rows() const = 0;

  // A copy of the colours, top bytes 0.
  PixelWords ReadPixels() const {
    const ConstPixelRows rows = Rows();
    PixelWords out{rows.width, rows.rows, {}};
    out.words.reserve(static_cast<std::size_t>(rows.width) * static_cast<std::size_t>(rows.rows));
    for (int i = 0; i < rows.rows; ++i) {
      for (int j = 0; j < rows.width; ++j) out.words.push_back(rows.Row(i)[j] & 0xffffffu);
    }
    return out;
  }
};

// The window's persistent image, written in place.
class PixelTarget : public PixelSource {
 public:
  // The rows to write into; the image counts as changed by what is written there.
  virtual PixelRows WriteRows() = 0;
};

}  // namespace lunacron
