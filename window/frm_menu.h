#pragma once

#include <array>
#include <memory>

#include "ui/menu_view.h"

namespace lunacron {

class Program;

// The hidden form that owns the clock window's pop-up menu and its check marks.
class frmMenu final {
 public:
  frmMenu(Program& program, std::unique_ptr<PopupMenuView> view);

  // Writes the tray setting; the program object releases the form afterwards.
  void Unload();
  // Opens mnuHide at the pointer and runs the chosen command.
  void PopUpMenu();

  // Check marks; all off when the form is loaded.
  std::array<bool, 3> mnuSize{};
  bool AlwaysOnTop = false;
  bool mnuTaskTray = false;
  bool mnuUseLineMojiban = false;
  bool mnuSetMitikake = false;
  bool mnuNT = false;

 private:
  Program& program_;
  std::unique_ptr<PopupMenuView> view_;
};

}  // namespace lunacron
