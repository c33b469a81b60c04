#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "clock/instant.h"
#include "ui/delivered_events.h"
#include "ui/menu_view.h"
#include "ui/tray_view.h"
#include "window/form_slots.h"

namespace lunacron {

class Program;

// The mouse message numbers that select what a notification of the tray icon does.
inline constexpr int kTrayMouseMove = 0x200;
inline constexpr int kTrayLeftButtonDown = 0x201;
inline constexpr int kTrayLeftButtonUp = 0x202;
inline constexpr int kTrayLeftButtonDoubleClick = 0x203;
inline constexpr int kTrayRightButtonDown = 0x204;
inline constexpr int kTrayRightButtonUp = 0x205;
inline constexpr int kTrayRightButtonDoubleClick = 0x206;

// The message number of an activation: click 0x202, double click 0x203, context menu 0x204.
int TrayMessageNumber(TrayActivation activation);

// The hidden form that owns the tray icon, its minute timer and its menu.
class frmTaskTray final : public TaskTrayForm, public TrayEvents {
 public:
  // Timer1's design interval: the first tick comes this long after the load.
  static constexpr int kTimer1Interval = 10;
  // Ids of the tray menu's commands.
  static constexpr int kMnuShowfrmMain = 1;
  static constexpr int kMnuEnd = 2;

  frmTaskTray(Program& program, std::unique_ptr<TrayView> view, std::unique_ptr<PopupMenuView> menu);
  ~frmTaskTray() override;
  frmTaskTray(const frmTaskTray&) = delete;
  frmTaskTray& operator=(const frmTaskTray&) = delete;

  // Adds the icon for the phase of now and starts Timer1.
  void Load() override;
  // Stops Timer1 and removes the icon; the program object releases the form afterwards.
  void Unload() override;
  bool IconVisible() const override;

  void MinuteTimerTick() override { Timer1Tick(); }
  void Activated(TrayActivation activation) override { MouseMove(TrayMessageNumber(activation)); }

  void Timer1Tick();
  // The icon's notifications, as mouse message numbers.
  void MouseMove(int message);
  void mnuShowfrmMainClick();
  void mnuEndClick();

  // Sets the form's icon to Image1(Number) and changes the tray icon to it.
  void SetTray(std::int32_t Number);

  std::int32_t LastIconIndex() const { return lastIconIndex_; }
  // The phase icon that the form's icon shows, Image1(Icon()).
  int Icon() const { return icon_; }
  TrayView& View() { return *view_; }

  // The entries of mnuHide as it pops up.
  static std::vector<MenuEntry> MenuEntries();

 private:
  int PhaseIconAt(Instant now);
  // The tray icon, showing the form's icon: added, changed, removed. Every tip is empty.
  void TrayAdd(const std::string& tip);
  void TrayModify(const std::string& tip);
  void TrayDelete();
  // The clock window's face composed anew and the window shown, loaded first when closed.
  void ShowClockWindow();

  Program& program_;
  std::unique_ptr<TrayView> view_;
  std::unique_ptr<PopupMenuView> menu_;
  DeliveredTrayEvents events_;
  std::int32_t lastIconIndex_ = 0;
  int icon_ = 0;
  bool iconAdded_ = false;
};

}  // namespace lunacron
