#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace lunacron::moondata {

struct Options {
  std::string zone = "Asia/Tokyo";  // a zone of the time-zone database, or "local"
  int fromYear = 1900;              // first year of the table
  int toYear = 2100;                // last year, included
  std::string outPath;              // empty: standard output
  bool help = false;
};

struct ArgumentError {
  std::string message;  // one line, without the program name
};

inline constexpr char kUsage[] =
    "usage: lunacron-moondata [--zone ZONE] [--from YEAR] [--to YEAR] [--out FILE]\n"
    "Writes the new moons of the years FROM to TO (default 1900 to 2100) as lines\n"
    "\"YYYY/MM/DD HH\" in the local time of ZONE (default Asia/Tokyo; \"local\" is the\n"
    "system's own zone, or TZ's), the hour rounded to the nearest, to FILE or to\n"
    "standard output.\n";

// The options of a command line without the program name. The zone is only
// checked for its form here; whether the database has it is the caller's test.
std::variant<Options, ArgumentError> ParseArguments(std::span<const std::string_view> arguments);

}  // namespace lunacron::moondata
