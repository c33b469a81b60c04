#pragma once

#include <memory>

#include "ui/desktop_shell.h"

namespace lunacron {

class HelpWindow;

// Links go to the desktop's own handlers (browser, mail program); no shell runs.
// The help window is made at its first use and reused; it goes with the shell.
class QtDesktopShell final : public DesktopShell {
 public:
  QtDesktopShell();
  ~QtDesktopShell() override;
  void OpenUrl(const std::string& url) override;
  void ShowHelp(const std::string& pagePath) override;

 private:
  std::unique_ptr<HelpWindow> help_;
};

}  // namespace lunacron
