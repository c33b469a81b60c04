/*
 * Joins the program to its Qt parts. QtServices owns the service objects and hands them out
 * together through Services, while Factories gives the functions with which a Program makes its
 * views and forms when it wants them. The factories hold no state of a QtServices, so the render
 * command can use them with a clock and message output of its own.
 */
#include "app/qt_services.h"

#include <QIcon>

#include "assets/builtin_pictures.h"
#include "qt/clock_window_view.h"
#include "qt/desktop_shell_qt.h"
#include "qt/qt_popup_menu.h"
#include "qt/qt_tray_icon.h"
#include "qt/version_dialog.h"
#include "tray/frm_task_tray.h"
#include "version/frm_version.h"
#include "version/maker_addresses.h"

namespace lunacron {
namespace {

ArgbPicture ProgramIconPicture() {
  // The conversion fixes each pixel as one 32-bit word with alpha not multiplied into the colours,
  // which lets the rows be copied as QRgb words.
  const QImage image = ProgramIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
  // The size is taken from the image, not from the 32 asked for, because an icon may give a pixmap
  // of another size. A null image gives an empty picture.
  ArgbPicture picture{image.width(), image.height(), {}};
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    picture.words.insert(picture.words.end(), line, line + image.width());
  }
  return picture;
}

}  // namespace

QtServices::QtServices() : shell(std::make_unique<QtDesktopShell>()) {}
QtServices::~QtServices() = default;

ProgramServices QtServices::Services() { return {clock, messages, *shell, userStore, host}; }

FormFactories QtServices::Factories() {
  FormFactories factories;
  factories.clockWindowView = [] { return std::make_unique<QtClockWindowView>(); };
  factories.popupMenuView = [] { return std::make_unique<QtPopupMenu>(); };
  factories.taskTray = [](Program& program) {
    return std::make_unique<frmTaskTray>(program, std::make_unique<QtTrayIcon>(),
                                         std::make_unique<QtPopupMenu>());
  };
  factories.version = [](Program& program) {
    // The closing callback keeps a reference to the Program, so the form must not outlive it.
    auto form = std::make_unique<frmVersion>(std::make_unique<VersionDialog>(), program,
                                             program.Services().messages, program.Services().shell,
                                             BuildMakerAddresses(), [&program] { program.UnloadVersion(); });
    form->SetIcon(ProgramIconPicture());  // the icon of the menu form: the program icon
    return form;
  };
  return factories;
}

}  // namespace lunacron
