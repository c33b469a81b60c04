#pragma once

#include <string>

#include "app/command_line.h"
#include "settings/program_places.h"
#include "ui/clock.h"

namespace lunacron {

// Prints the moon information for the command line's instant (now by default) to
// standard output, one line per line, from the table the clock would read in these
// places (a table made for the local zone is not kept); now is the clock's. Returns the
// process exit status.
int RunMoonInfoCommand(const CommandLine& line, const ProgramPlaces& places, const Clock& clock);

}  // namespace lunacron
