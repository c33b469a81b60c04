#pragma once

#include <array>
#include <memory>
#include <vector>

#include "ui/menu_view.h"
#include "window/settings_keys.h"

namespace lunacron {

class Program;

// The hidden form that owns the clock window's pop-up menu, its check marks and its commands.
class frmMenu final {
 public:
  // Command ids of the menu items.
  enum Item {
    kSizeHalf,  // mnuSize(0); mnuSize(i) is kSizeHalf + i
    kSizeStandard,
    kSizeDouble,
    kUnload,
    kNowMoon,
    kMitikake,
    kExpMoonDat,
    kAlwaysOnTop,
    kTaskTray,
    kUseLineMojiban,
    kSetMitikake,
    kNT,
    kHelp,
    kVersion,
    kEnd,
    kLoginStart,
  };

  // The help page beside the executable, or in the shipped data folder when installed.
  static constexpr const char* kHelpPage = "lunacron-help.html";
  // Go around once: 31 frames in about two seconds.
  static constexpr int kGoAroundFrames = 31;
  static constexpr int kGoAroundFrameMs = 65;

  frmMenu(Program& program, std::unique_ptr<PopupMenuView> view);

  // Writes the tray setting; the program object releases the form afterwards.
  void Unload();
  // Opens mnuHide at the pointer and runs the chosen command.
  void PopUpMenu();
  // The entries of mnuHide with their present check marks.
  std::vector<MenuEntry> Entries() const;
  void Choose(int item);

  void mnuHideClick();
  void mnuSizeClick(int index);
  void mnuUnloadClick();
  void mnuNowMoonClick();
  void mnuMitikakeClick();
  void mnuExpMoonDatClick();
  void AlwaysOnTopClick();
  void mnuTaskTrayClick();
  void mnuUseLineMojibanClick();
  void mnuSetMitikakeClick();
  void mnuNTClick();
  // Writes or removes the log-in entry; its mark is whether the entry is there.
  void mnuLoginStartClick();
  void mnuHelpClick();
  void mnuVersionClick();
  void mnuEndClick();

  // Check marks; all off when the form is loaded.
  std::array<bool, 3> mnuSize{};
  bool AlwaysOnTop = false;
  bool mnuTaskTray = false;
  bool mnuUseLineMojiban = false;
  bool mnuSetMitikake = false;
  bool mnuNT = false;
  bool mnuLoginStart = false;

 private:
  // The settings submenu; ログイン時に起動 last, where the desktop has log-in entries.
  std::vector<MenuEntry> SettingsEntries() const;
  // Turns a face setting on when the file says "False", off for any other text.
  void ToggleFaceSetting(const ExactFlagSetting& setting, bool& checkMark);

  Program& program_;
  std::unique_ptr<PopupMenuView> view_;
};

}  // namespace lunacron
