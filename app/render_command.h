#pragma once

#include "app/command_line.h"

namespace lunacron {

// Draws the face for the command line's instant and writes it as a PNG.
// Returns the process exit status.
int RunRenderCommand(const CommandLine& line);

}  // namespace lunacron
