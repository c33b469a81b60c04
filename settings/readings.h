#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lunacron {

// The flags as the settings file stores them. The exact-comparison reading
// is a plain `text == kTrueText`: "true" or " True" is not "True".
inline constexpr std::string_view kTrueText = "True";
inline constexpr std::string_view kFalseText = "False";

std::string_view FlagText(bool flag);

// Decimal text with an optional sign and fraction ("-1", "+7", "100.5",
// ".5"), blanks around it allowed, rounded to the nearest whole number, a half
// to the even neighbour. Nothing for any other text or a result outside the
// 32-bit range.
std::optional<std::int32_t> ReadWholeNumber(std::string_view text);

// "True" or "False" in any letter case, or a decimal number as above of any
// size: zero is false, any other number true. Nothing for any other text.
std::optional<bool> ReadTruthValue(std::string_view text);

// A size class of the window (settings/size_class.h). Nothing for any other text.
std::optional<std::int32_t> ReadSizeClass(std::string_view text);

}  // namespace lunacron
