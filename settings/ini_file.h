#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lunacron {

// The stored value of `key` in `section` of the settings file at `iniPath`
// (read as FindIniValue reads it), or `defaultValue` when the file, the
// section, the key or the value is missing or empty, or the file cannot be
// read. The file is open only for this call.
std::string ReadIni(const std::string& iniPath, std::string_view section, std::string_view key,
                    std::string_view defaultValue);

// Stores `value` as `key` in `section`, creating the file, the section or the
// key as needed (SetIniValue), and replaces the file whole, exclusive of other
// writers (EditWholeFile), so a failed or interrupted write leaves the old
// file and two writers at once lose no key. False, silently, when the write
// fails, the file exists but cannot be read or written, a symbolic link leads
// elsewhere than to the user's own regular file, or the names or the value
// cannot be stored.
bool WriteIni(const std::string& iniPath, std::string_view section, std::string_view key,
              std::string_view value);

}  // namespace lunacron
