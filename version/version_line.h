#pragma once

#include <string>

namespace lunacron {

// "Version 1.0.58": each number in decimal, no leading zeros.
std::string VersionLine(int major, int minor, int revision);

// The line of this build's own version.
std::string ProgramVersionLine();

}  // namespace lunacron
