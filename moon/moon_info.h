#pragma once

#include <string>
#include <string_view>

#include "clock/instant.h"
#include "moon/moon_phase.h"

namespace lunacron {

inline constexpr std::string_view kMoonDataMissingMessage =
    "データの範囲外であるか、データファイル moondata.datが無いために分かりません。";

// The moon information for now, UTF-8: the age, the last and next new moon, the
// full moon between them and the lit share, five lines joined by CR LF; or the
// missing-data message when now has no bracket of two new moons. Calls MoonPhase.
std::string MoonInfoText(MoonState& state, Instant now);

// At most 15 significant digits, no exponent, no trailing zeros, "0.5" below 1.
std::string DecimalText(double value);

// The age in days: the first four characters of its decimal text and three blanks.
std::string AgeText(double age);

// The pattern with yyyy, mm, dd and hh (24-hour) replaced by the instant's year,
// month, day and hour, after rounding it to the whole second.
std::string DateHourText(Instant instant, std::string_view pattern);

// The share times 100 in the pattern "##.#%": 13.2%, 100.%, .4%, .%.
std::string LitShareText(double share);

}  // namespace lunacron
