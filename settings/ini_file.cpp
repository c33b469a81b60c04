#include "settings/ini_file.h"

#include "settings/ini_text.h"
#include "settings/readings.h"
#include "settings/whole_file.h"

namespace lunacron {

std::string ReadIni(const std::string& iniPath, std::string_view section, std::string_view key,
                    std::string_view defaultValue) {
  const FileContent file = ReadWholeFile(iniPath);
  std::string value =
      file.status == FileStatus::kRead ? FindIniValue(file.bytes, section, key) : std::string();
  return value.empty() ? std::string(defaultValue) : value;
}

bool WriteIni(const std::string& iniPath, std::string_view section, std::string_view key,
              std::string_view value) {
  const FileContent file = ReadWholeFile(iniPath);
  if (file.status == FileStatus::kUnreadable) return false;  // never overwrite what could not be read
  const std::optional<std::string> edited = SetIniValue(file.bytes, section, key, value);
  if (!edited) return false;
  if (file.status == FileStatus::kRead && *edited == file.bytes) return true;
  return ReplaceWholeFile(iniPath, *edited,
                          file.status == FileStatus::kRead ? std::optional(file.permissions) : std::nullopt);
}

}  // namespace lunacron
