#pragma once

#include "ui/menu_view.h"

namespace lunacron {

// A QMenu built from the entries, opened at the pointer.
class QtPopupMenu final : public PopupMenuView {
 public:
  std::optional<int> PopUp(const std::vector<MenuEntry>& entries) override;
};

}  // namespace lunacron
