#pragma once

#include <string>
#include <string_view>

#include "ui/login_start.h"

namespace lunacron {

// One argument of a desktop entry's Exec key: quoted when it holds a reserved character, with
// '"', '`', '$' and '\' escaped inside the quotes and '%' doubled, then escaped once more as the
// key's string value ('\' doubled, a line feed as "\n").
std::string DesktopExecArgument(std::string_view argument);

// The XDG autostart entry that starts this executable at log-in.
std::string AutostartEntryText(std::string_view executablePath);

// The autostart entry as a file ($XDG_CONFIG_HOME/autostart/lunacron.desktop): there or not.
class XdgAutostart final : public LoginStart {
 public:
  XdgAutostart(std::string entryPath, std::string executablePath);

  bool IsOn() const override;
  // Makes the folder when missing and replaces the file whole.
  bool TurnOn() override;
  bool TurnOff() override;
  std::string Where() const override { return entryPath_; }

 private:
  std::string entryPath_;
  std::string executablePath_;
};

}  // namespace lunacron
