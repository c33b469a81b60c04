#include "window/local_zone_table.h"

namespace lunacron {

// The Windows program is portable and reads the table beside it as it is, so it never makes one.
bool ShippedTableFitsLocalZone() { return true; }

std::string LocalZoneTableText(int, int) { return {}; }

}  // namespace lunacron
