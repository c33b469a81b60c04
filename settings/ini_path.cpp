/*
 * Derives the settings path from an executable's path by text alone, keeping the folder and
 * replacing the extension.
 */
#include "settings/ini_path.h"

#include <filesystem>

#include "settings/file_system.h"

namespace lunacron {
namespace {

constexpr std::string_view kSettingsExtension = ".ini";
// '/' everywhere, and the system's own separator ('\\' on Windows) too.
constexpr char kSeparators[] = {'/', static_cast<char>(std::filesystem::path::preferred_separator), '\0'};

}  // namespace

std::string IniPathFor(std::string_view executablePath) {
  const std::size_t slash = executablePath.find_last_of(kSeparators);
  const std::string_view folderWithSlash =
      slash == std::string_view::npos ? std::string_view() : executablePath.substr(0, slash + 1);
  std::string_view name = executablePath.substr(folderWithSlash.size());
  // The dot is searched in the name only, so "/opt/my.app/clock" keeps its folder; "a.b.exe" loses
  // just the last part and gives "a.b.ini".
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  std::string path(folderWithSlash);
  path.append(name).append(kSettingsExtension);
  return path;
}

std::string RunningProgramIniPath() {
  const std::string executable = ExecutablePath();
  // Without this check an empty path would become ".ini", a file in the working folder.
  return executable.empty() ? std::string() : IniPathFor(executable);
}

}  // namespace lunacron
