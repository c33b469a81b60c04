#include "qt/desktop_shell_qt.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "qt/help_window.h"

namespace lunacron {

QtDesktopShell::QtDesktopShell() = default;
QtDesktopShell::~QtDesktopShell() = default;

void QtDesktopShell::OpenUrl(const std::string& url) {
  // A failure to open is not reported, like every other platform call here.
  QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void QtDesktopShell::ShowHelp(const std::string& pagePath) {
  if (!help_) help_ = std::make_unique<HelpWindow>();
  help_->ShowPage(pagePath);
}

}  // namespace lunacron
