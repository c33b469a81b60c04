#pragma once

#include <string>
#include <vector>

#include "tools/moondata/local_time.h"

namespace lunacron::moondata {

// Years the generator accepts: four-digit years inside the range of the Delta T polynomials.
inline constexpr int kFirstTableYear = 1000;
inline constexpr int kLastTableYear = 3000;

// Every new moon whose local date, after rounding to the hour, lies in the
// years fromYear to toYear (both included), in the given zone, ascending.
// The zone must be one that ZoneKnown accepts, or kLocalZone; the C library reads any other
// name as UTC.
std::vector<LocalHour> LocalNewMoons(const std::string& zone, int fromYear, int toYear);

// One table line without its line end: "2000/01/07 03".
std::string TableLine(const LocalHour& time);

// The whole table, each line ended by "\n".
std::string TableText(const std::vector<LocalHour>& newMoons);

}  // namespace lunacron::moondata
