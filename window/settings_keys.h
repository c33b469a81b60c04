#pragma once

#include <cstdint>
#include <string_view>

namespace lunacron {

// Every value of the settings file, declared once: its section and key, how its
// text is written and read, and the default a read gets for a missing or empty
// value. Reads and writes go through Program::Read and Program::Write.

inline constexpr std::string_view kMainSection = "frmMain";
inline constexpr std::string_view kTaskTraySection = "TaskTray";

// Written as decimal text; read as a whole number (halves to even), a text that
// is no number reading as the default.
struct WholeNumberSetting {
  std::string_view section;
  std::string_view key;
  std::int32_t defaultValue;
};

// A size class, written "-1", "0" or "1"; any other text reads as the default.
struct SizeClassSetting {
  std::string_view section;
  std::string_view key;
  std::int32_t defaultValue;
};

// Written "True" or "False"; read as a truth value ("true" in any case, or a number
// other than zero), a text that is neither reading as the default.
struct TruthSetting {
  std::string_view section;
  std::string_view key;
  bool defaultValue;
};

// Written "True" or "False" and kept only in the file. Its reads compare the whole
// text, so that "true" or any other text is neither: Program::ReadsTrue asks for
// exactly "True", Program::ReadsFalse for exactly "False".
struct ExactFlagSetting {
  std::string_view section;
  std::string_view key;
  bool defaultValue;
};

// A window edge in twips, written as the decimal text of a single-precision
// number; read as a whole number. Its default is the window's present place.
struct TwipsSetting {
  std::string_view section;
  std::string_view key;
};

inline constexpr WholeNumberSetting kTraySetting{kTaskTraySection, "Setting", 0};
inline constexpr ExactFlagSetting kUseLineMojibanSetting{kMainSection, "UseLineMojiban", false};
inline constexpr ExactFlagSetting kMitikakeSetting{kMainSection, "Mitikake", true};
inline constexpr TwipsSetting kTopSetting{kMainSection, "Top"};
inline constexpr TwipsSetting kLeftSetting{kMainSection, "Left"};
inline constexpr SizeClassSetting kNowSizeSetting{kMainSection, "NowSize", 0};
inline constexpr TruthSetting kAlwaysOnTopSetting{kMainSection, "AlwaysOnTop", true};
inline constexpr TruthSetting kNTSetting{kMainSection, "NT", false};

}  // namespace lunacron
