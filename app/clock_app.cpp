#include "app/clock_app.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <cstdio>

#include "app/display_check.h"
#include "app/qt_services.h"
#include "app/single_instance.h"
#include "assets/builtin_pictures.h"
#include "window/program.h"

namespace lunacron {
namespace {

int signalPipe[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = write(signalPipe[1], &byte, 1);
}

// SIGTERM, SIGINT and SIGHUP end the program as its quit command does, settings written.
// Caught first of all, before anything that takes time (the display, the table, the
// start-up's boxes): a signal then waits in the pipe until the event loop serves it.
void CatchQuitSignals() {
  if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

void QuitOnCaughtSignals(QApplication& app, Program& program) {
  if (signalPipe[0] < 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
  QObject::connect(notifier, &QSocketNotifier::activated, &app, [&program] {
    char bytes[16];
    while (read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    program.Deliver([&program] { program.Quit(); });
  });
}

}  // namespace

int RunClock(int argc, char* argv[]) {
  CatchQuitSignals();
  if (const std::string problem = PrepareDisplay(); !problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }
  // The window's small paints go to the X server in the request itself. Through shared
  // memory, each paint would first wait for the server to be done with the last one: a
  // round trip that wakes the connection's reader thread and then this one, every minute.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  QApplication app(argc, argv);
  QApplication::setApplicationName("Lunacron");
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(ProgramIcon());  // the program ends when no form is loaded
  QtServices services;
  Program program(services.Services(), QtServices::Factories());
  // A clock of the same settings file runs already: it comes forward, this start ends.
  SingleInstance instance(program.Places().iniPath);
  if (instance.HandOverOrListen([&program] { program.Deliver([&program] { program.ShowMain(); }); }))
    return 0;
  QuitOnCaughtSignals(app, program);
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                   [&program](QSessionManager&) { program.Deliver([&program] { program.Quit(); }); });
  program.Deliver([&program] { program.ShowMain(); });
  // A quit while a box of the start-up was open has ended the program before its event loop.
  if (program.Ended()) return 0;
  return app.exec();
}

}  // namespace lunacron
