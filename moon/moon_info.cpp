/*
 * Builds the moon report: MoonState works out the phase and its two new moons, and the helpers
 * turn these into text appended line by line. The full moon is not looked up but taken as the
 * midpoint between the new moons.
 */
#include "moon/moon_info.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lunacron {
namespace {

constexpr std::string_view kAgeLine = "現在の月齢 : ";
constexpr std::string_view kLastNewMoonPattern = "最後の新月は    yyyy年mm月dd日 hh時 でした。";
constexpr std::string_view kNextNewMoonPattern = "次の新月は       yyyy年mm月dd日 hh時 です。";
constexpr std::string_view kFullMoonPattern = "その間の満月は  yyyy年mm月dd日 hh時 です。";
constexpr std::string_view kLitShareLine = "現在の輝面比（明るい部分の割合）は ";
constexpr std::string_view kLitShareEnd = "です。";
constexpr std::string_view kLineEnd = "\r\n";

constexpr int kSignificantDigits = 15;
constexpr std::size_t kAgeCharacters = 4;
constexpr std::string_view kAgePadding = "   ";

std::string Digits(int value, int width) {
  std::array<char, 16> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%0*d", width, value);
  return buffer.data();
}

}  // namespace

std::string DecimalText(double value) {
  // Infinity and NaN have no exponent part to parse below, so they leave here together with zero.
  if (value == 0 || !std::isfinite(value)) return "0";
  // d.dddddddddddddde±x: the 15 significant digits and the power of ten.
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::scientific, kSignificantDigits - 1);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  const bool negative = text.front() == '-';
  const std::size_t exponentAt = text.find('e');
  // The exponent is read from the rounded text, so a carry is already in it: 0.9999999999999999
  // becomes 1.00000000000000e+00 and prints as 1.
  const int exponent = std::atoi(std::string(text.substr(exponentAt + 1)).c_str());
  std::string digits;
  for (char c : text.substr(0, exponentAt)) {
    if (c >= '0' && c <= '9') digits += c;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = negative ? "-" : "";
  // For 0.05 the digits are 5 and the exponent is -2, so one zero goes between the point and the
  // 5.
  if (exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
    return out;
  }
  // Count of digits before the point: 14.76 has digits 1476 and exponent 1, so two; 100 is
  // stripped to the digit 1 and gets two zeros back.
  const auto whole = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= whole) {
    out += digits;
    out.append(whole - digits.size(), '0');
  } else {
    out += digits.substr(0, whole);
    out += '.';
    out += digits.substr(whole);
  }
  return out;
}

// Cuts instead of rounding: 14.765 gives 14.7. The blanks fill up short texts, so 7 still takes
// four characters.
std::string AgeText(double age) {
  return (DecimalText(age) + std::string(kAgePadding)).substr(0, kAgeCharacters);
}

std::string DateHourText(Instant instant, std::string_view pattern) {
  const LocalDateTime t = SplitInstant(instant);
  std::string out;
  for (std::size_t i = 0; i < pattern.size();) {
    const std::string_view rest = pattern.substr(i);
    if (rest.starts_with("yyyy")) {
      out += Digits(t.year, 4);
      i += 4;
    } else if (rest.starts_with("mm")) {
      out += Digits(t.month, 2);
      i += 2;
    } else if (rest.starts_with("dd")) {
      out += Digits(t.day, 2);
      i += 2;
    } else if (rest.starts_with("hh")) {
      out += Digits(t.hour, 2);
      i += 2;
    } else {
      // Other text is copied byte by byte; multi-byte UTF-8 characters stay whole because their
      // bytes never match the ASCII placeholders.
      out += pattern[i];
      ++i;
    }
  }
  return out;
}

std::string LitShareText(double share) {
  const auto tenths = static_cast<long long>(std::nearbyint(share * 100.0 * 10.0));  // halves to even
  const long long magnitude = std::llabs(tenths);
  std::string out = tenths < 0 ? "-" : "";
  // Below one per cent no whole digit is written: 0.004 gives 4 tenths and so .4%.
  if (magnitude >= 10) out += std::to_string(magnitude / 10);
  out += '.';
  if (magnitude % 10 != 0) out += static_cast<char>('0' + magnitude % 10);
  out += '%';
  return out;
}

std::string MoonInfoText(MoonState& state, Instant now) {
  // Must run before the two getters, because it sets the new moons they return.
  const double f = state.MoonPhase(now);
  const Instant last = state.LastNewMoon();
  const Instant next = state.NextNewMoon();
  // A last new moon after the next one is what a clock set back before the
  // table's first entry leaves: now lies outside the data as well.
  if (last == 0 || next == 0 || last == next || last > next) return std::string(kMoonDataMissingMessage);

  // Days since the last new moon: a bracket of 29.5 days at f = 0.5 gives 14.75.
  const double age = (next - last) * f;
  std::string text;
  text += kAgeLine;
  text += AgeText(age);
  text += kLineEnd;
  text += DateHourText(last, kLastNewMoonPattern);
  text += kLineEnd;
  text += DateHourText(next, kNextNewMoonPattern);
  text += kLineEnd;
  text += DateHourText(last + (next - last) / 2, kFullMoonPattern);
  text += kLineEnd;
  text += kLitShareLine;
  text += LitShareText(IlluminatedFraction(f));
  text += kLitShareEnd;
  return text;
}

}  // namespace lunacron
