#include "qt/desktop_shell_qt.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace lunacron {

void QtDesktopShell::OpenUrl(const std::string& url) {
  // A failure to open is not reported, like every other platform call here.
  QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

// The help window is another form's; nothing is shown from here.
void QtDesktopShell::ShowHelp(const std::string&) {}

}  // namespace lunacron
