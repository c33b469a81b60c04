#pragma once

#include <optional>
#include <string_view>

#include "settings/readings.h"

namespace lunacron {

inline constexpr const char* kMainSection = "frmMain";
inline constexpr const char* kTaskTraySection = "TaskTray";
inline constexpr const char* kSettingKey = "Setting";
inline constexpr const char* kUseLineMojibanKey = "UseLineMojiban";
inline constexpr const char* kMitikakeKey = "Mitikake";
inline constexpr const char* kTopKey = "Top";
inline constexpr const char* kLeftKey = "Left";
inline constexpr const char* kNowSizeKey = "NowSize";
inline constexpr const char* kAlwaysOnTopKey = "AlwaysOnTop";
inline constexpr const char* kNTKey = "NT";

// A size class the window has, -1, 0 or 1; nothing for any other text.
inline std::optional<int> ReadSizeClass(std::string_view text) {
  const auto value = ReadWholeNumber(text);
  if (!value || *value < -1 || *value > 1) return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace lunacron
