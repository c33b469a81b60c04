#include "qt/qt_program_host.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace lunacron {

std::string QtProgramHost::ExecutablePath() const {
  return QCoreApplication::applicationFilePath().toStdString();
}

void QtProgramHost::Quit() { QCoreApplication::quit(); }

void QtProgramHost::Defer(std::function<void()> work) {
  QTimer::singleShot(0, QCoreApplication::instance(), std::move(work));
}

void QtProgramHost::ProcessEvents(int minimumMs) {
  QElapsedTimer elapsed;
  elapsed.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  } while (elapsed.elapsed() < minimumMs);
}

}  // namespace lunacron
