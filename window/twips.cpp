#include "window/twips.h"

#include <array>
#include <charconv>
#include <cmath>

namespace lunacron {

double PixelsToTwips(int pixels, double twipsPerPixel) {
  return static_cast<float>(static_cast<float>(pixels) * static_cast<float>(twipsPerPixel));
}

int TwipsToPixels(double twips, double twipsPerPixel) {
  return static_cast<int>(std::nearbyint(twips / twipsPerPixel));
}

int WholeTwips(double twips) { return static_cast<int>(std::nearbyint(twips)); }

std::string FormatTwips(double twips) {
  std::array<char, 32> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), static_cast<float>(twips));
  return std::string(text.data(), result.ptr);
}

}  // namespace lunacron
