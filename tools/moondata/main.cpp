// lunacron-moondata: writes the new-moon table moondata.dat.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string_view>
#include <variant>
#include <vector>

#include "tools/moondata/arguments.h"
#include "tools/moondata/local_time.h"
#include "tools/moondata/moon_table.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitBadArguments = 2;

// Returns the exit code as well as printing, so that main can report and leave in one statement.
int BadArguments(const std::string& message) {
  std::cerr << "lunacron-moondata: " << message << "\n" << lunacron::moondata::kUsage;
  return kExitBadArguments;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lunacron::moondata;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const auto parsed = ParseArguments(arguments);
  if (const auto* error = std::get_if<ArgumentError>(&parsed)) return BadArguments(error->message);
  const Options& options = std::get<Options>(parsed);
  if (options.help) {
    std::cout << kUsage;
    return 0;
  }
  // kLocalZone is a word of this program and not a database entry, so it skips the lookup.
  if (options.zone != kLocalZone && !ZoneKnown(options.zone)) {
    return BadArguments("no time zone \"" + options.zone +
                        "\" in the time-zone database (is tzdata installed?)");
  }

  // The whole text is built before the output file is opened, so an existing file is not emptied
  // until its replacement is ready.
  const std::string text = TableText(LocalNewMoons(options.zone, options.fromYear, options.toYear));
  if (options.outPath.empty()) {
    std::cout << text << std::flush;
    // The flush above has pushed the text out, so a failed write shows in the stream's state here.
    return std::cout ? 0 : kExitFailure;
  }
  std::ofstream out(options.outPath, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing writes out what is still buffered and records a failure in the stream, so the test has
  // to come after it.
  out.close();
  if (!out) {
    std::cerr << "lunacron-moondata: cannot write " << options.outPath << "\n";
    return kExitFailure;
  }
  return 0;
}
