/*
 * Runs the program's message loop, with a hidden window that turns messages into calls. Defer
 * queues work and posts a message, and the window procedure empties the queue when a loop
 * dispatches that message. Run is the outer loop and ProcessEvents one that can run inside it, so
 * a request to quit is kept both in quit_ and as a WM_QUIT message.
 */
#include "win32/program_host_win32.h"

#include "settings/file_system.h"

namespace lunacron {
namespace {

constexpr wchar_t kClassName[] = L"LunacronHost";
constexpr UINT kRunDeferred = WM_APP + 1;

}  // namespace

Win32ProgramHost::Win32ProgramHost() {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &Win32ProgramHost::WindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = kClassName;
  RegisterClassExW(&windowClass);
  // Top-level (not message-only), so that it hears WM_QUERYENDSESSION and WM_ENDSESSION.
  window_ = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"Lunacron", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                            windowClass.hInstance, this);
}

Win32ProgramHost::~Win32ProgramHost() {
  if (window_) {
    // Messages sent during DestroyWindow then find no host and get the default handling.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

// The qualified name reaches the free function; a bare one would call this method again.
std::string Win32ProgramHost::ExecutablePath() const { return lunacron::ExecutablePath(); }

// WM_QUIT also ends the modal loops of menus and message boxes that run meanwhile.
void Win32ProgramHost::Quit() {
  quit_ = true;
  PostQuitMessage(0);
}

void Win32ProgramHost::Defer(std::function<void()> work) {
  deferred_.push_back(std::move(work));
  PostMessageW(window_, kRunDeferred, 0, 0);
}

void Win32ProgramHost::RunDeferred() {
  while (!deferred_.empty()) {
    // Taken off the queue before it runs, so work that defers more or pumps messages finds the
    // queue in order. Work added meanwhile runs in this same loop, and its own message later finds
    // nothing to do.
    std::function<void()> work = std::move(deferred_.front());
    deferred_.pop_front();
    work();
  }
}

bool Win32ProgramHost::Handle(const MSG& message) {
  if (message.message == WM_QUIT) {
    quit_ = true;
    return false;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
  return true;
}

void Win32ProgramHost::ProcessEvents(int minimumMs) {
  // With a zero or negative time the waiting messages are still handled before the return.
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(minimumMs > 0 ? minimumMs : 0);
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (!Handle(message)) {
        PostQuitMessage(static_cast<int>(message.wParam));  // for the outer loop
        return;
      }
    }
    const ULONGLONG now = GetTickCount64();
    if (now >= end) return;
    // Waits for the next message or the end of the time, without spinning.
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(end - now), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
}

int Win32ProgramHost::Run() {
  // GetMessageW gives 0 for WM_QUIT and -1 for an error, and both end the loop.
  MSG message;
  while (!quit_ && GetMessageW(&message, nullptr, 0, 0) > 0) Handle(message);
  return 0;
}

LRESULT CALLBACK Win32ProgramHost::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    // This is the `this` given to CreateWindowExW. Messages that arrive before it is stored get
    // the default handling.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* host = reinterpret_cast<Win32ProgramHost*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (host) {
    switch (message) {
      case kRunDeferred:
        host->RunDeferred();
        return 0;
      case WM_QUERYENDSESSION:
        return TRUE;
      // A zero wParam means that the session goes on after all.
      case WM_ENDSESSION:
        // The session ends once this returns: quit now, so the place is saved.
        if (wParam && host->sessionEnd_) host->sessionEnd_();
        return 0;
      default:
        break;
    }
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace lunacron
