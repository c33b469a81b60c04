/*
 * Keeps the tray icon at the moon's current phase and answers the mouse on it. Load adds the icon
 * and starts the minute timer, whose ticks work out the phase and change the icon only when its
 * index differs from the last one; Unload ends both. Mouse messages arrive as numbers and lead to
 * the clock window or to the popup menu.
 */
#include "tray/frm_task_tray.h"

#include "clock/minute_timer.h"
#include "tray/phase_icon_index.h"
#include "window/frm_main.h"
#include "window/program.h"

namespace lunacron {

int TrayMessageNumber(TrayActivation activation) {
  switch (activation) {
    case TrayActivation::kClick:
      return kTrayLeftButtonUp;
    case TrayActivation::kDoubleClick:
      return kTrayLeftButtonDoubleClick;
    case TrayActivation::kContextMenu:
      return kTrayRightButtonDown;
  }
  // For a value outside the enumeration; MouseMove does nothing on this message.
  return kTrayMouseMove;
}

frmTaskTray::frmTaskTray(Program& program, std::unique_ptr<TrayView> view,
                         std::unique_ptr<PopupMenuView> menu)
    : program_(program), view_(std::move(view)), menu_(std::move(menu)), events_(program, *this) {
  view_->SetEvents(&events_);
}

// Detaches the events first, as the view would otherwise still point to events_ while the members
// are destroyed.
frmTaskTray::~frmTaskTray() { view_->SetEvents(nullptr); }

int frmTaskTray::PhaseIconAt(Instant now) { return PhaseIconIndex(program_.MoonPhase(now)); }

void frmTaskTray::TrayAdd(const std::string& tip) { view_->Add(icon_, tip); }
void frmTaskTray::TrayModify(const std::string& tip) { view_->Modify(icon_, tip); }
void frmTaskTray::TrayDelete() { view_->Delete(); }

// The icon is chosen before TrayAdd, which passes icon_ to the view.
void frmTaskTray::Load() {
  icon_ = PhaseIconAt(program_.Services().clock.Now());
  TrayAdd("");
  iconAdded_ = true;
  view_->MinuteTimer().Start(kTimer1Interval);
}

void frmTaskTray::Unload() {
  // Stopped before the icon is deleted, so that no later tick tries to modify it.
  view_->MinuteTimer().Stop();
  TrayDelete();
  iconAdded_ = false;
}

bool frmTaskTray::IconVisible() const { return iconAdded_ && view_->Available(); }

void frmTaskTray::Timer1Tick() {
  const Instant now = program_.Services().clock.Now();
  // Set again at every tick, from the same instant that the phase is worked out for.
  RearmMinuteTimer(view_->MinuteTimer(), now);
  const int index = PhaseIconAt(now);
  if (index != lastIconIndex_) SetTray(index);
  lastIconIndex_ = index;
}

void frmTaskTray::SetTray(std::int32_t Number) {
  icon_ = static_cast<std::int16_t>(Number);
  TrayModify("");
}

std::vector<MenuEntry> frmTaskTray::MenuEntries() {
  MenuEntry show;
  show.id = kMnuShowfrmMain;
  show.caption = "ルナクロンを表示";
  show.isDefault = true;  // drawn bold
  MenuEntry separator;
  separator.kind = MenuEntry::Kind::Separator;
  MenuEntry end;
  end.id = kMnuEnd;
  end.caption = "終了";
  return {show, separator, end};
}

void frmTaskTray::MouseMove(int message) {
  switch (message) {
    case kTrayLeftButtonUp:
      // A single click only focuses a main window that is already loaded; it does not create one,
      // unlike the double click.
      if (program_.MainLoaded == 1 && program_.LoadedMain()) program_.LoadedMain()->View().Focus();
      break;
    case kTrayLeftButtonDoubleClick:
      ShowClockWindow();
      break;
    case kTrayRightButtonDown: {
      // Empty when nothing was chosen.
      const std::optional<int> chosen = menu_->PopUp(MenuEntries());
      // A quit while the menu was open leaves nothing to do.
      if (!chosen || program_.LoadedTaskTray() != this) break;
      if (*chosen == kMnuShowfrmMain) mnuShowfrmMainClick();
      if (*chosen == kMnuEnd) mnuEndClick();
      break;
    }
    default:
      break;
  }
}

void frmTaskTray::ShowClockWindow() {
  // The drawing comes before the showing, so that the window does not appear with an older
  // picture.
  program_.Main().DrawMojiban();
  program_.ShowMain();
}

void frmTaskTray::mnuShowfrmMainClick() { ShowClockWindow(); }

// This form unloads itself last, since the two calls before it still need program_ through this
// object; nothing may use a member afterwards.
void frmTaskTray::mnuEndClick() {
  program_.UnloadMain();
  program_.UnloadMenu();
  program_.UnloadTaskTray();
}

}  // namespace lunacron
