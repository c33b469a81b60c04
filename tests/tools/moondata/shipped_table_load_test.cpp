// The committed data/moondata.dat read through the program's own loader.
#include <gtest/gtest.h>

#include <vector>

#include "clock/instant.h"
#include "moon/new_moon_table.h"
#include "tools/moondata/moon_table.h"

namespace lunacron {
namespace {

constexpr char kShippedPath[] = LUNACRON_SOURCE_DIR "/data/moondata.dat";
constexpr double kHoursPerDay = 24.0;

TEST(ShippedTable, LoadsThroughLoadNewMoonTableWithEveryLineKept) {
  const std::vector<moondata::LocalHour> lines = moondata::LocalNewMoons("Asia/Tokyo", 1900, 2100);
  const std::vector<Instant> table = LoadNewMoonTable(kShippedPath);
  // The sizes must match before the loop starts, because it walks the generator's lines and
  // indexes the loader's table with the same i.
  ASSERT_EQ(table.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const moondata::LocalHour& line = lines[i];
    // The loaded value must equal this sum exactly, with no tolerance, so the loader has to arrive
    // at the same double: hour 6 adds 0.25 to the day number.
    const Instant expected = DayNumber({line.year, line.month, line.day}) + line.hour / kHoursPerDay;
    ASSERT_EQ(table[i], expected) << kShippedPath << ":" << i + 1 << " " << moondata::TableLine(line);
  }
}

}  // namespace
}  // namespace lunacron
