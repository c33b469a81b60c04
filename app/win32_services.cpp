/*
 * Fills the table of callbacks through which the program makes its Win32 views and forms when it
 * needs them. Each call makes a new object and hands its ownership to the caller; the two form
 * callbacks also wire in the program they are given.
 */
#include "app/win32_services.h"

#include "tray/frm_task_tray.h"
#include "version/frm_version.h"
#include "version/maker_addresses.h"
#include "win32/clock_window.h"
#include "win32/pictures.h"
#include "win32/tray_icon.h"
#include "win32/version_box.h"

namespace lunacron {

FormFactories Win32Services::Factories() {
  FormFactories factories;
  factories.clockWindowView = [] { return std::make_unique<Win32ClockWindowView>(); };
  factories.popupMenuView = [] { return std::make_unique<Win32PopupMenu>(); };
  factories.taskTray = [](Program& program) {
    return std::make_unique<frmTaskTray>(program, std::make_unique<Win32TrayIcon>(),
                                         std::make_unique<Win32PopupMenu>());
  };
  factories.version = [](Program& program) {
    // The last argument keeps a reference to the program, so the form must not outlive it.
    auto form = std::make_unique<frmVersion>(std::make_unique<Win32VersionBox>(), program,
                                             program.Services().messages, program.Services().shell,
                                             BuildMakerAddresses(), [&program] { program.UnloadVersion(); });
    form->SetIcon(ProgramIconPicture(32));  // the icon of the menu form: the program icon
    return form;
  };
  return factories;
}

}  // namespace lunacron
