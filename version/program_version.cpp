/*
 * Joins three numbers with dots, bare or after a leading word; the functions without parameters
 * supply the numbers from the build's macros, so a caller cannot pass wrong ones.
 */
#include "version/program_version.h"

namespace lunacron {
namespace {

std::string Dotted(int major, int minor, int patch) {
  return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

}  // namespace

std::string ProgramVersion() {
  return Dotted(LUNACRON_VERSION_MAJOR, LUNACRON_VERSION_MINOR, LUNACRON_VERSION_PATCH);
}

std::string VersionLine(int major, int minor, int patch) { return "Version " + Dotted(major, minor, patch); }

std::string ProgramVersionLine() {
  return VersionLine(LUNACRON_VERSION_MAJOR, LUNACRON_VERSION_MINOR, LUNACRON_VERSION_PATCH);
}

}  // namespace lunacron
