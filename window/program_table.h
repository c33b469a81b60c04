#pragma once

#include <functional>
#include <string>
#include <vector>

#include "clock/instant.h"
#include "settings/program_places.h"

namespace lunacron {

// Where the new-moon table comes from: a file, or made for the local zone at start, since the
// shipped table is in Japanese time and an installed program's user may live elsewhere.
struct TablePlan {
  enum class Source { kFile, kMadeForLocalZone } source = Source::kFile;
  // The file to read; for a made table, where it is kept (empty: kept nowhere).
  std::string path;
};

// Portable: the table beside the executable, whatever the zone. Installed: the user's own table
// when there is one (isFile), else the shipped one in Japanese time, else, outside Japan, one
// made for the local zone and kept as the user's own (never over the shipped one, where both
// folders are one).
TablePlan PlanNewMoonTable(const ProgramPlaces& places, bool localZoneIsJapanese,
                           const std::function<bool(const std::string&)>& isFile);

// The years of a made table, those of the shipped one.
inline constexpr int kMadeTableFirstYear = 1900;
inline constexpr int kMadeTableLastYear = 2100;

enum class MadeTable { kKeep, kInMemoryOnly };

// The table the plan for this process's zone and file system says. A made table is written to
// its place (its folder made) when asked to keep it; a write that fails is reported in one line
// and the table is used all the same.
std::vector<Instant> ReadProgramTable(const ProgramPlaces& places, MadeTable made,
                                      const std::function<void(const std::string&)>& reportError);

}  // namespace lunacron
