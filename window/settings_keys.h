#pragma once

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

}  // namespace lunacron
