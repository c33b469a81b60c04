#include "qt/qt_program_host.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace lunacron {

std::string QtProgramHost::ExecutablePath() const {
  return QCoreApplication::applicationFilePath().toStdString();
}

// exit() ends nested event loops too, such as the one of a running command.
void QtProgramHost::Quit() { QCoreApplication::exit(0); }

void QtProgramHost::Defer(std::function<void()> work) {
  QTimer::singleShot(0, QCoreApplication::instance(), std::move(work));
}

void QtProgramHost::ProcessEvents(int minimumMs) {
  if (minimumMs <= 0) {
    QCoreApplication::processEvents();
    return;
  }
  // Waits in an event loop of its own, so events are handled without spinning.
  QEventLoop loop;
  QTimer::singleShot(minimumMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace lunacron
