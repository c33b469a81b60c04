#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lunacron {

// One entry of a pop-up menu; a command carries its id, a submenu its children.
struct MenuEntry {
  enum class Kind { Command, Separator, Submenu } kind = Kind::Command;
  int id = 0;
  std::string caption;  // UTF-8
  bool checkable = false;
  bool checked = false;
  bool isDefault = false;  // drawn bold
  std::vector<MenuEntry> children;
};

// A pop-up menu at the pointer. Returns the chosen command's id, nothing when closed without a choice.
class PopupMenuView {
 public:
  virtual ~PopupMenuView() = default;
  virtual std::optional<int> PopUp(const std::vector<MenuEntry>& entries) = 0;
};

}  // namespace lunacron
