#include "app/moon_info_command.h"

#include <cstdio>

#include "moon/moon_info.h"
#include "moon/new_moon_table.h"
#include "qt/system_clock.h"

namespace lunacron {
namespace {

constexpr std::string_view kTableFile = "moondata.dat";

// The message's CR LF line ends become the terminal's.
std::string WithNewlines(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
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

int RunMoonInfoCommand(const CommandLine& line, const std::string& programFolder) {
  std::string folder = programFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  MoonState moon(LoadNewMoonTable(folder + std::string(kTableFile)));
  const Instant now = line.at.value_or(SystemClock().Now());
  const std::string text = WithNewlines(MoonInfoText(moon, now)) + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}

}  // namespace lunacron
