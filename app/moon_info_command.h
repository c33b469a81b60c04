#pragma once

#include <string>

#include "app/command_line.h"

namespace lunacron {

// Prints the moon information for the command line's instant (now by default) to
// standard output, one line per line, from programFolder's moondata.dat.
// Returns the process exit status.
int RunMoonInfoCommand(const CommandLine& line, const std::string& programFolder);

}  // namespace lunacron
