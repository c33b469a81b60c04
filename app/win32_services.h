#pragma once

#include "win32/program_host_win32.h"
#include "win32/win32_services.h"
#include "window/program.h"

namespace lunacron {

// The Win32 implementations of what the forms talk to, and the factories of their views.
struct Win32Services {
  Win32Clock clock;
  Win32MessageBoxes messages;
  RegistryStore userStore;
  Win32ProgramHost host;
  Win32DesktopShell shell;

  ProgramServices Services() { return {clock, messages, shell, userStore, host}; }
  static FormFactories Factories();
};

}  // namespace lunacron
