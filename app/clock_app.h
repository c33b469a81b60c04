#pragma once

namespace lunacron {

// Runs the clock until no form is loaded; returns the exit status.
int RunClock(int argc, char* argv[]);

}  // namespace lunacron
