/*
 * Reads and writes single string values in per-user INI files. Each call opens its own QSettings,
 * so no state is kept between calls.
 */
#include "qt/qt_user_store.h"

#include <QSettings>

namespace lunacron {
namespace {

// Section "A\B" with key "Left" becomes "A/B/Left", which QSettings treats as nested groups.
QString KeyOf(const std::string& section, const std::string& key) {
  QString path = QString::fromStdString(section);
  path.replace('\\', '/');
  return path + '/' + QString::fromStdString(key);
}

}  // namespace

std::string QtUserStore::Read(const std::string& application, const std::string& section,
                              const std::string& key, const std::string& defaultValue) {
  // The application name is passed in the organization's place, and so names the file itself.
  QSettings store(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(application));
  return store.value(KeyOf(section, key), QString::fromStdString(defaultValue)).toString().toStdString();
}

void QtUserStore::Write(const std::string& application, const std::string& section, const std::string& key,
                        const std::string& value) {
  QSettings store(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(application));
  // The value is flushed to the file at the latest when store is destroyed on return.
  store.setValue(KeyOf(section, key), QString::fromStdString(value));
}

}  // namespace lunacron
