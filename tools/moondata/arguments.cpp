/*
 * Turns the command line into Options, or into the first error met. ParseArguments goes once from
 * left to right, taking each value along with its name, and tests the order of the two years at
 * the end. When an option is repeated, the last one wins.
 */
#include "tools/moondata/arguments.h"

#include <charconv>

#include "tools/moondata/moon_table.h"

namespace lunacron::moondata {
namespace {

bool ParseYear(std::string_view text, int& year) {
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, year);
  // The whole text must be used up, so "1900x" fails although it starts with a number. The year
  // may already be overwritten on failure; the caller then drops the options.
  return error == std::errc{} && end == last && year >= kFirstTableYear && year <= kLastTableYear;
}

std::string YearRangeText() {
  return std::to_string(kFirstTableYear) + " to " + std::to_string(kLastTableYear);
}

}  // namespace

std::variant<Options, ArgumentError> ParseArguments(std::span<const std::string_view> arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view name = arguments[i];
    if (name == "--help" || name == "-h") {
      options.help = true;
      // Reading goes on after --help, so a wrong argument behind it is still an error.
      continue;
    }
    if (name != "--zone" && name != "--from" && name != "--to" && name != "--out") {
      return ArgumentError{"unknown argument: " + std::string(name)};
    }
    if (i + 1 == arguments.size()) return ArgumentError{std::string(name) + " needs a value"};
    // Moving i on keeps the value from being read as a name: in "--out --help" the file is called
    // "--help".
    const std::string_view value = arguments[++i];
    if (name == "--zone") {
      if (value.empty()) return ArgumentError{"--zone needs a zone name such as Asia/Tokyo"};
      options.zone = value;
    } else if (name == "--out") {
      if (value.empty()) return ArgumentError{"--out needs a file name"};
      options.outPath = value;
    } else {
      int& year = name == "--from" ? options.fromYear : options.toYear;
      if (!ParseYear(value, year)) {
        return ArgumentError{std::string(name) + " needs a year from " + YearRangeText() + ", not \"" +
                             std::string(value) + "\""};
      }
    }
  }
  // Only after the loop are both years settled, so --to may come before --from. Equal years give a
  // table of one year.
  if (options.fromYear > options.toYear) {
    return ArgumentError{"--from " + std::to_string(options.fromYear) + " is after --to " +
                         std::to_string(options.toYear)};
  }
  return options;
}

}  // namespace lunacron::moondata
