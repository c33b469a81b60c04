// The readings of a settings value on any text, and the window places written as text:
// no fault, the readings agree with one another, and every place reads back.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "settings/readings.h"
#include "settings/size_class.h"
#include "window/twips.h"

using namespace lunacron;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> whole = ReadWholeNumber(text);
  const std::optional<bool> truth = ReadTruthValue(text);
  const std::optional<std::int32_t> sizeClass = ReadSizeClass(text);
  if (whole && !truth) std::abort();  // a number is a truth value too
  if (sizeClass && !IsSizeClass(*sizeClass)) std::abort();
  if (whole && ReadWholeNumber(std::to_string(*whole)) != whole) std::abort();

  // The first four bytes as a place in twips: its text reads back as its whole number.
  if (size >= sizeof(float)) {
    float twips = 0;
    std::memcpy(&twips, data, sizeof twips);
    if (std::isfinite(twips) && std::fabs(twips) < 2e9f) {
      if (ReadWholeNumber(FormatTwips(twips)) != WholeTwips(twips)) std::abort();
    }
  }
  return 0;
}
