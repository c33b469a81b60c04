#pragma once

#include <string>

namespace lunacron {

// This build's version, "1.0.58": the project's version, the one number the build gives.
std::string ProgramVersion();

// "Version 1.0.58": each number in decimal, no leading zeros.
std::string VersionLine(int major, int minor, int patch);

// The line of this build's own version, for the version box.
std::string ProgramVersionLine();

}  // namespace lunacron
