// Writes the phase icon that the tray should show now, from a program folder's moondata.dat.
// Usage: tray_expected_icon PROGRAM_FOLDER OUT.png

#include <QImage>
#include <cstdio>
#include <string>

#include "moon/moon_phase.h"
#include "moon/new_moon_table.h"
#include "qt/qt_tray_icon.h"
#include "qt/system_clock.h"
#include "tray/phase_icon_index.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PROGRAM_FOLDER OUT.png\n", argv[0]);
    return 2;
  }
  lunacron::MoonState moon(lunacron::LoadNewMoonTable(std::string(argv[1]) + "/moondata.dat"));
  const int index = lunacron::PhaseIconIndex(moon.MoonPhase(lunacron::SystemClock().Now()));
  std::printf("%d\n", index);
  return lunacron::QtTrayIcon::PhaseIconPicture(index).save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
