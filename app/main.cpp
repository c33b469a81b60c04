/*
 * Parses the arguments and runs the one command they name, each with just as much of Qt as it
 * needs: none for help and version, a core application for the moon information, an offscreen one
 * for rendering, and the full start-up for the clock. The exit status is 2 for a bad command line,
 * else the command's own.
 */
#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "app/clock_app.h"
#include "app/command_line.h"
#include "app/moon_info_command.h"
#include "app/render_command.h"
#include "qt/system_clock.h"
#include "version/program_version.h"

using namespace lunacron;

namespace {

// The commands print only their own output and errors: Qt's debug lines and warnings (such as
// "XDG_RUNTIME_DIR not set") are dropped; its critical and fatal messages still reach standard error.
void KeepQtQuiet() {
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
      std::fprintf(stderr, "lunacron: %s\n", message.toLocal8Bit().constData());
    }
  });
}

}  // namespace

int main(int argc, char* argv[]) {
  // Parsed before any application object exists, so Qt's own options such as "-platform" are
  // refused as unknown arguments.
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto parsed = ParseCommandLine(args);
  if (const auto* error = std::get_if<CommandLineError>(&parsed)) {
    std::fprintf(stderr, "lunacron: %s (try --help)\n", error->message.c_str());
    return 2;
  }
  const CommandLine& line = std::get<CommandLine>(parsed);
  switch (line.command) {
    case Command::Help:
      std::fputs(UsageText().c_str(), stdout);
      return 0;
    case Command::Version:
      std::printf("Lunacron %s\n", ProgramVersion().c_str());
      return 0;
    case Command::Render: {
      KeepQtQuiet();
      // Must come before the QApplication, which loads its platform plugin while it is
      // constructed; offscreen needs no display.
      qputenv("QT_QPA_PLATFORM", "offscreen");
      QApplication app(argc, argv);
      return RunRenderCommand(line);
    }
    case Command::MoonInfo: {
      KeepQtQuiet();
      // The application object must exist before applicationFilePath is asked for below.
      QCoreApplication app(argc, argv);
      return RunMoonInfoCommand(line, PlacesOf(QCoreApplication::applicationFilePath().toStdString()),
                                SystemClock());
    }
    case Command::Clock:
      return RunClock(argc, argv);
  }
  return 0;
}
