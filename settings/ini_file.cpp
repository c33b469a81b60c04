/*
 * Looks up or stores one setting per call: a read searches the whole file once, and a write passes
 * SetIniValue to EditWholeFile as the edit to run.
 */
#include "settings/ini_file.h"

#include "settings/ini_text.h"
#include "settings/whole_file.h"

namespace lunacron {

std::string ReadIni(const std::string& iniPath, std::string_view section, std::string_view key,
                    std::string_view defaultValue) {
  const FileContent file = ReadWholeFile(iniPath);
  std::string value =
      file.status == FileStatus::kRead ? FindIniValue(file.bytes, section, key) : std::string();
  // A stored "" loses its quotes in FindIniValue, so it gives the default too.
  return value.empty() ? std::string(defaultValue) : value;
}

bool WriteIni(const std::string& iniPath, std::string_view section, std::string_view key,
              std::string_view value) {
  return EditWholeFile(iniPath,
                       [&](const FileContent& file) { return SetIniValue(file.bytes, section, key, value); });
}

}  // namespace lunacron
