#pragma once

#include <windows.h>

#include <array>

#include "ui/tray_view.h"
#include "win32/win32_timer.h"

namespace lunacron {

// The notification-area icon over Shell_NotifyIconW, with the 17 phase icons. A hidden
// window takes its callback messages and puts the icon back when the task bar restarts.
class Win32TrayIcon final : public TrayView {
 public:
  Win32TrayIcon();
  ~Win32TrayIcon() override;
  Win32TrayIcon(const Win32TrayIcon&) = delete;
  Win32TrayIcon& operator=(const Win32TrayIcon&) = delete;

  void SetEvents(TrayEvents* events) override { events_ = events; }
  void Add(int phaseIcon, const std::string& tip) override;
  void Modify(int phaseIcon, const std::string& tip) override;
  void Delete() override;
  bool Available() const override;
  Timer& MinuteTimer() override { return minuteTimer_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool Notify(DWORD action);
  void Set(int phaseIcon, const std::string& tip);

  HWND window_ = nullptr;
  std::array<HICON, kLastPhaseIcon + 1> icons_{};
  int phaseIcon_ = 0;
  std::wstring tip_;
  bool added_ = false;
  UINT taskbarCreated_ = 0;
  Win32Timer minuteTimer_;
  TrayEvents* events_ = nullptr;
};

}  // namespace lunacron
