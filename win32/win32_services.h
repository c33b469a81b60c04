#pragma once

#include "ui/clock.h"
#include "ui/desktop_shell.h"
#include "ui/menu_view.h"
#include "ui/message_box.h"
#include "ui/user_store.h"

namespace lunacron {

// The local clock from GetLocalTime.
class Win32Clock final : public Clock {
 public:
  Instant Now() const override;
};

// MessageBoxW with an OK button, in front of the program's windows; the program's title when none is given.
class Win32MessageBoxes final : public MessageBoxes {
 public:
  void Show(const std::string& text, const std::string& title = {}) override;
};

// The registry under HKEY_CURRENT_USER\Software\VB and VBA Program Settings\<application>\<section>,
// string values: where Windows form programs keep their per-user settings.
class RegistryStore final : public UserStore {
 public:
  std::string Read(const std::string& application, const std::string& section, const std::string& key,
                   const std::string& defaultValue) override;
  void Write(const std::string& application, const std::string& section, const std::string& key,
             const std::string& value) override;
  static std::wstring KeyPath(const std::string& application, const std::string& section);
};

// ShellExecuteW on the address or the help page alone: the desktop's own handlers, no command line.
class Win32DesktopShell final : public DesktopShell {
 public:
  void OpenUrl(const std::string& url) override;
  // The help page in the default browser.
  void ShowHelp(const std::string& pagePath) override;
};

// TrackPopupMenu at the pointer, with check marks and the default item in bold.
class Win32PopupMenu final : public PopupMenuView {
 public:
  std::optional<int> PopUp(const std::vector<MenuEntry>& entries) override;
};

}  // namespace lunacron
