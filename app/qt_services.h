#pragma once

#include "qt/qt_message_boxes.h"
#include "qt/qt_program_host.h"
#include "qt/qt_user_store.h"
#include "qt/system_clock.h"
#include "window/program.h"

namespace lunacron {

// The Qt implementations of what the forms talk to, and the factories of their views.
struct QtServices {
  QtServices();
  ~QtServices();
  SystemClock clock;
  QtMessageBoxes messages;
  QtUserStore userStore;
  QtProgramHost host;
  std::unique_ptr<DesktopShell> shell;

  ProgramServices Services();
  static FormFactories Factories();
};

}  // namespace lunacron
