/*
 * Formats a version line from three numbers; the function without parameters passes in the build's
 * own macros.
 */
#include "version/version_line.h"

namespace lunacron {

std::string VersionLine(int major, int minor, int revision) {
  return "Version " + std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
}

std::string ProgramVersionLine() {
  return VersionLine(LUNACRON_VERSION_MAJOR, LUNACRON_VERSION_MINOR, LUNACRON_VERSION_REVISION);
}

}  // namespace lunacron
