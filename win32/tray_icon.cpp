/*
 * Shows one icon in the notification area and reports the user's clicks on it. Set stores the
 * picture and the tip, and Notify sends that stored state to the shell, so the icon can be
 * restored when the task bar is rebuilt. Clicks travel in two steps: the shell's callback message
 * is translated and posted back to the window, and the posted message calls events_.
 */
#include "win32/tray_icon.h"

#include <windows.h>
// The headers that need windows.h come after it.
#include <shellapi.h>

#include <algorithm>

#include "settings/utf16.h"
#include "win32/pictures.h"

namespace lunacron {
namespace {

constexpr wchar_t kClassName[] = L"LunacronTray";
constexpr UINT kCallback = WM_APP + 10;  // the icon's mouse messages, in lParam
constexpr UINT kActivate = WM_APP + 11;  // an activation, handled after the mouse message
constexpr UINT kIconId = 1;

}  // namespace

Win32TrayIcon::Win32TrayIcon()
    : minuteTimer_([this] {
        if (events_) events_->MinuteTimerTick();
      }) {
  // The icons are made once and kept until the destructor. One that can't be made stays null.
  for (int k = 0; k <= kLastPhaseIcon; ++k) icons_[static_cast<std::size_t>(k)] = IconOf(PhaseIcon(k));
  taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &Win32TrayIcon::WindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = kClassName;
  RegisterClassExW(&windowClass);
  // Top-level and hidden: a message-only window would not hear TaskbarCreated.
  window_ = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"Lunacron", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                            windowClass.hInstance, nullptr);
  // Stored only after creation, so messages sent while the window is being made get the default
  // handling.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32TrayIcon::~Win32TrayIcon() {
  // The timer stops first, and the icon leaves the task bar before its window and pictures are
  // destroyed.
  minuteTimer_.Stop();
  Delete();
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
  for (HICON icon : icons_) {
    if (icon) DestroyIcon(icon);
  }
}

bool Win32TrayIcon::Notify(DWORD action) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = window_;
  data.uID = kIconId;
  // Removal needs only the window and the id.
  if (action != NIM_DELETE) {
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kCallback;
    data.hIcon = icons_[static_cast<std::size_t>(phaseIcon_)];
    // Leaves room for the terminating zero, which the zeroed struct supplies: of 128 places at
    // most 127 are filled.
    const std::size_t length = std::min(tip_.size(), std::size(data.szTip) - 1);
    std::copy_n(tip_.begin(), length, data.szTip);
  }
  return Shell_NotifyIconW(action, &data) != 0;
}

void Win32TrayIcon::Set(int phaseIcon, const std::string& tip) {
  // The form gives a phase icon 0..kLastPhaseIcon; another number changes no picture.
  if (phaseIcon >= 0 && phaseIcon <= kLastPhaseIcon) phaseIcon_ = phaseIcon;
  tip_ = Utf16FromUtf8(tip);
}

void Win32TrayIcon::Add(int phaseIcon, const std::string& tip) {
  Set(phaseIcon, tip);
  // A repeated Add modifies the icon instead. A failed change leaves added_ true, while a failed
  // first add leaves it false, so the next Add tries again.
  added_ = Notify(added_ ? NIM_MODIFY : NIM_ADD) || added_;
}

void Win32TrayIcon::Modify(int phaseIcon, const std::string& tip) {
  Set(phaseIcon, tip);
  if (added_) Notify(NIM_MODIFY);
}

void Win32TrayIcon::Delete() {
  if (!added_) return;
  Notify(NIM_DELETE);
  added_ = false;
}

bool Win32TrayIcon::Available() const { return FindWindowW(L"Shell_TrayWnd", nullptr) != nullptr; }

LRESULT CALLBACK Win32TrayIcon::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* icon = reinterpret_cast<Win32TrayIcon*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!icon) return DefWindowProcW(window, message, wParam, lParam);
  // RegisterWindowMessageW gives 0 on failure, and 0 is also WM_NULL, which must not pass for a
  // new task bar.
  if (message == icon->taskbarCreated_ && icon->taskbarCreated_ != 0) {
    // A new task bar knows no icons: put ours back.
    if (icon->added_) icon->Notify(NIM_ADD);
    return 0;
  }
  switch (message) {
    case kCallback: {
      std::optional<TrayActivation> activation;
      // The low word is the mouse message. A double click comes as up, double click, up, and so
      // reports kClick, kDoubleClick, kClick.
      switch (LOWORD(lParam)) {
        case WM_LBUTTONUP:
          activation = TrayActivation::kClick;
          break;
        case WM_LBUTTONDBLCLK:
          activation = TrayActivation::kDoubleClick;
          break;
        case WM_RBUTTONDOWN:
          activation = TrayActivation::kContextMenu;
          break;
        default:
          break;
      }
      // After the mouse message is done, so that the tray menu does not open inside the press.
      if (activation) PostMessageW(window, kActivate, static_cast<WPARAM>(*activation), 0);
      return 0;
    }
    case kActivate:
      // events_ is looked up when the posted message arrives, and may be null by then.
      if (icon->events_) icon->events_->Activated(static_cast<TrayActivation>(wParam));
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace lunacron
