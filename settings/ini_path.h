#pragma once

#include <string>
#include <string_view>

namespace lunacron {

// The settings file of an executable: its folder, a '/' unless the folder
// ends in one, its name without the extension, ".ini"
// ("/opt/x/lunacron" gives "/opt/x/lunacron.ini", "/lunacron.exe" gives
// "/lunacron.ini"). A leading dot starts no extension.
std::string IniPathFor(std::string_view executablePath);

// The settings file of the running executable, which the program keeps as
// its IniPath; empty when the executable cannot be told, so that reads give
// their defaults and writes fail.
std::string RunningProgramIniPath();

}  // namespace lunacron
