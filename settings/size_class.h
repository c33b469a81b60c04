#pragma once

#include <cstdint>
#include <optional>

namespace lunacron {

// The clock's three sizes: size class -1, 0 and 1 (the NowSize setting) for faces
// of 60, 120 and 240 pixels square, whose pictures are picBack(k), k = class + 1.
inline constexpr std::int32_t kSmallestSizeClass = -1;
inline constexpr std::int32_t kLargestSizeClass = 1;
inline constexpr int kSmallestFacePixels = 60;

constexpr bool IsSizeClass(int sizeClass) {
  return sizeClass >= kSmallestSizeClass && sizeClass <= kLargestSizeClass;
}

// The index k of the size class's face picture, 0 to 2.
constexpr int PictureIndexOf(int sizeClass) { return sizeClass - kSmallestSizeClass; }

// The face's width and height in pixels, doubling from class to class; 0 for a
// number that is no size class.
constexpr int FacePixels(int sizeClass) {
  return IsSizeClass(sizeClass) ? kSmallestFacePixels << PictureIndexOf(sizeClass) : 0;
}

// The size class of a face that many pixels wide; nothing for any other width.
constexpr std::optional<std::int32_t> SizeClassOfFace(int pixels) {
  for (std::int32_t c = kSmallestSizeClass; c <= kLargestSizeClass; ++c) {
    if (FacePixels(c) == pixels) return c;
  }
  return std::nullopt;
}

}  // namespace lunacron
