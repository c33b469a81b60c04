#pragma once

#include <string>

namespace lunacron {

class frmTaskTray;

// The longest tip the tray record holds, in bytes, without its closing NUL.
inline constexpr std::size_t kTrayTipBytes = 64;

// The tip text as the tray record keeps it: cut to kTrayTipBytes, never inside a UTF-8 character.
std::string TrayTip(const std::string& tip);

// The tray icon of the form, showing the form's icon: added, changed, removed.
void TrayAdd(const std::string& tip, frmTaskTray& form);
void TrayModify(const std::string& tip, frmTaskTray& form);
void TrayDelete(frmTaskTray& form);

}  // namespace lunacron
