#pragma once

#include <string>

namespace lunacron {

// Modal message boxes with an OK button. An empty title shows the program's title "Lunacron".
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Returns when the user has closed the box. Texts are UTF-8.
  virtual void Show(const std::string& text, const std::string& title = {}) = 0;
};

}  // namespace lunacron
