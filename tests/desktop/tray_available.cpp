// Ends with status 0 when Qt sees a system tray on the display: a tray host has taken the tray.
#include <QApplication>
#include <QSystemTrayIcon>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  return QSystemTrayIcon::isSystemTrayAvailable() ? 0 : 1;
}
