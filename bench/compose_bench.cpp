#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>

#include "qt/clock_window_view.h"
#include "support/form_fakes.h"
#include "window/frm_main.h"

namespace lunacron {
namespace {

// Keeps Qt's chatter out of the figures: the offscreen platform warns about what it cannot do
// (masks, raising windows) and about a missing XDG_RUNTIME_DIR. Critical messages still show.
void QuietWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

QApplication& OffscreenApplication() {
  static int argc = 1;
  static char name[] = "lunacron_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietWarnings);
  static QApplication app(argc, argv);
  return app;
}

// One whole composition of the 240-pixel face: picture, lit moon, dial marks, hands.
void BM_DrawMojiban240(benchmark::State& state) {
  OffscreenApplication();
  fakes::ProgramFixture fixture;
  fixture.WriteFile("moondata.dat", "2000/01/06 18\n2000/02/05 07\n");
  fixture.WriteFile("lunacron.ini", "[frmMain]\r\nNowSize=1\r\nUseLineMojiban=True\r\n");
  fixture.factories.clockWindowView = [] { return std::make_unique<QtClockWindowView>(); };
  fixture.Make().ShowMain();
  frmMain& form = fixture.program->Main();
  for (auto _ : state) form.DrawMojiban();
}
BENCHMARK(BM_DrawMojiban240)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lunacron
