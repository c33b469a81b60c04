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
  std::array<char, 64> text{};  // FLT_MAX has 39 digits
  // Fixed, never the exponent form ("1e+05"), which a whole-number reading refuses.
  const auto result = std::to_chars(text.data(), text.data() + text.size(), static_cast<float>(twips),
                                    std::chars_format::fixed);
  return std::string(text.data(), result.ptr);
}

}  // namespace lunacron
