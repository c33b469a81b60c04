/*
 * Compares this process's time zone with Japan's and, when asked, turns new moons computed for the
 * local zone into table text.
 */
#include "window/local_zone_table.h"

#include "tools/moondata/local_time.h"
#include "tools/moondata/moon_table.h"

namespace lunacron {

bool ShippedTableFitsLocalZone() { return moondata::IsJapaneseZone(moondata::LocalZoneName()); }

std::string LocalZoneTableText(int fromYear, int toYear) {
  return moondata::TableText(moondata::LocalNewMoons(moondata::kLocalZone, fromYear, toYear));
}

}  // namespace lunacron
