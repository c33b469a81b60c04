#pragma once

#include <string>

namespace lunacron {

// Whether the shipped table, in Japanese time, already tells the local time of this process.
bool ShippedTableFitsLocalZone();

// The new-moon table of the years fromYear to toYear in the local time of this process, made with
// the generator of the shipped table (lunacron-moondata --zone local).
std::string LocalZoneTableText(int fromYear, int toYear);

}  // namespace lunacron
