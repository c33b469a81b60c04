#pragma once

#include "ui/message_box.h"

namespace lunacron {

// QMessageBox with an OK button; the program's title when none is given.
class QtMessageBoxes final : public MessageBoxes {
 public:
  void Show(const std::string& text, const std::string& title = {}) override;
};

}  // namespace lunacron
