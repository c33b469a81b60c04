#pragma once

#include "ui/desktop_shell.h"

namespace lunacron {

// Links go to the desktop's own handlers (browser, mail program); no shell runs.
class QtDesktopShell final : public DesktopShell {
 public:
  void OpenUrl(const std::string& url) override;
  void ShowHelp(const std::string& pagePath) override;
};

}  // namespace lunacron
