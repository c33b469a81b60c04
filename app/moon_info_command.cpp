/*
 * Reads the moon table, words the information for one instant and writes it to standard output;
 * table errors go to standard error, so redirected output holds the information alone.
 */
#include "app/moon_info_command.h"

#include <cstdio>

#include "moon/moon_info.h"
#include "window/program_table.h"

namespace lunacron {
namespace {

// The message's CR LF line ends become the terminal's.
std::string WithNewlines(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only the pair is replaced: "a\r\nb" becomes "a\nb", and a lone CR stays. At the last
    // character compare sees one character, which cannot match.
    if (text.compare(i, 2, "\r\n") == 0) {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

int RunMoonInfoCommand(const CommandLine& line, const ProgramPlaces& places, const Clock& clock) {
  MoonState moon(ReadProgramTable(places, MadeTable::kInMemoryOnly, [](const std::string& error) {
    std::fprintf(stderr, "%s\n", error.c_str());
  }));
  const Instant now = line.at.value_or(clock.Now());
  const std::string text = WithNewlines(MoonInfoText(moon, now)) + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}

}  // namespace lunacron
