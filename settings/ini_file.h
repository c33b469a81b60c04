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
// key as needed (SetIniValue), and replaces the file whole (ReplaceWholeFile),
// so a failed or interrupted write leaves the old file. False, silently, when
// the write fails, the file exists but cannot be read, or the names or the
// value cannot be stored.
bool WriteIni(const std::string& iniPath, std::string_view section, std::string_view key,
              std::string_view value);

// The read sites' typed readings: `defaultValue` when the value is missing,
// empty or cannot be read that way (ReadWholeNumber, ReadTruthValue).
std::int32_t ReadIniWholeNumber(const std::string& iniPath, std::string_view section, std::string_view key,
                                std::int32_t defaultValue);
bool ReadIniTruthValue(const std::string& iniPath, std::string_view section, std::string_view key,
                       bool defaultValue);

// A size class, -1, 0 or 1; any other number gives `defaultValue` too.
inline constexpr std::int32_t kSmallestSizeClass = -1;
inline constexpr std::int32_t kLargestSizeClass = 1;
std::int32_t ReadIniSizeClass(const std::string& iniPath, std::string_view section, std::string_view key,
                              std::int32_t defaultValue);

}  // namespace lunacron
