/*
 * Turns settings text into numbers, flags and size classes, with nothing as the answer for text
 * that does not fit. SplitDecimal checks the form and keeps the digits as text; ReadWholeNumber
 * rounds them in integer arithmetic, and ReadTruthValue only looks for a nonzero digit, so size
 * does not matter there.
 */
#include "settings/readings.h"

#include <algorithm>
#include <limits>

#include "settings/ascii_text.h"
#include "settings/size_class.h"

namespace lunacron {
namespace {

// More digits than this cannot fit 32 bits, even with leading zeros removed.
constexpr std::size_t kMaxWholeDigits = 10;

// The views point into the text given to SplitDecimal, which must outlive them.
struct DecimalText {
  bool negative = false;
  std::string_view whole;     // digits before the point, maybe none
  std::string_view fraction;  // digits after it, maybe none
};

std::string_view LeadingDigits(std::string_view s) {
  return s.substr(0, static_cast<std::size_t>(std::find_if_not(s.begin(), s.end(), IsDigit) - s.begin()));
}

std::optional<DecimalText> SplitDecimal(std::string_view text) {
  text = TrimBlanks(text);
  DecimalText d;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    d.negative = text.front() == '-';
    text.remove_prefix(1);
  }
  d.whole = LeadingDigits(text);
  text.remove_prefix(d.whole.size());
  if (!text.empty() && text.front() == '.') {
    text.remove_prefix(1);
    d.fraction = LeadingDigits(text);
    text.remove_prefix(d.fraction.size());
  }
  // Leftover characters such as the "x" in "12x" reject the text, as does a lone sign or point;
  // "5." and ".5" both pass.
  if (!text.empty() || (d.whole.empty() && d.fraction.empty())) return std::nullopt;
  return d;
}

// True for no digits at all, so a missing whole part or fraction counts as zero.
bool AllZeros(std::string_view digits) {
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
}

}  // namespace

std::string_view FlagText(bool flag) { return flag ? kTrueText : kFalseText; }

std::optional<std::int32_t> ReadWholeNumber(std::string_view text) {
  const std::optional<DecimalText> d = SplitDecimal(text);
  if (!d) return std::nullopt;
  std::string_view whole = d->whole;
  // For all zeros the search gives npos, which min turns into the full length, leaving no digits
  // and a magnitude of 0.
  whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
  // Ten digits stay far below the 64-bit limit, so the sum below cannot overflow; the 32-bit range
  // is checked after rounding.
  if (whole.size() > kMaxWholeDigits) return std::nullopt;
  std::int64_t magnitude = 0;
  for (char c : whole) magnitude = magnitude * 10 + (c - '0');
  if (!d->fraction.empty()) {
    const char first = d->fraction.front();
    // Any nonzero digit after a leading 5 puts the fraction above half: "2.5" gives 2, "3.5" gives
    // 4 and "2.51" gives 3.
    const bool aboveHalf = first > '5' || (first == '5' && !AllZeros(d->fraction.substr(1)));
    const bool exactHalf = first == '5' && !aboveHalf;
    if (aboveHalf || (exactHalf && magnitude % 2 == 1)) ++magnitude;
  }
  // The sign goes on before the range check because the negative side reaches one further:
  // "-2147483648" passes, "2147483648" does not.
  const std::int64_t value = d->negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

std::optional<bool> ReadTruthValue(std::string_view text) {
  const std::string_view word = TrimBlanks(text);
  if (EqualsIgnoringAsciiCase(word, "true")) return true;
  if (EqualsIgnoringAsciiCase(word, "false")) return false;
  const std::optional<DecimalText> d = SplitDecimal(word);
  if (!d) return std::nullopt;
  return !AllZeros(d->whole) || !AllZeros(d->fraction);
}

std::optional<std::int32_t> ReadSizeClass(std::string_view text) {
  const std::optional<std::int32_t> value = ReadWholeNumber(text);
  if (!value || !IsSizeClass(*value)) return std::nullopt;
  return value;
}

}  // namespace lunacron
