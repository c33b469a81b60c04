#pragma once

#include <string>

namespace lunacron {

// What the desktop opens for us: a link in the browser or mail program, the help page.
class DesktopShell {
 public:
  virtual ~DesktopShell() = default;
  // A web address or a mailto: link, handed to the desktop as it is; no command line.
  virtual void OpenUrl(const std::string& url) = 0;
  // The program's own help window with the page at this path.
  virtual void ShowHelp(const std::string& pagePath) = 0;
};

}  // namespace lunacron
