#pragma once

#include <windows.h>

#include <deque>
#include <functional>

#include "ui/program_host.h"

namespace lunacron {

// The process: its executable, the message loop and a hidden top-level window that
// runs deferred work and hears the end of the Windows session.
class Win32ProgramHost final : public ProgramHost {
 public:
  Win32ProgramHost();
  ~Win32ProgramHost() override;
  Win32ProgramHost(const Win32ProgramHost&) = delete;
  Win32ProgramHost& operator=(const Win32ProgramHost&) = delete;

  std::string ExecutablePath() const override;
  void Quit() override;
  void Defer(std::function<void()> work) override;
  void ProcessEvents(int minimumMs) override;

  // Run when Windows ends the session: the program quits as its quit command does.
  void SetSessionEndHandler(std::function<void()> handler) { sessionEnd_ = std::move(handler); }
  // The message loop until Quit(); returns the exit status.
  int Run();
  bool QuitRequested() const { return quit_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void RunDeferred();
  // Handles one message; false when it was the end of the loop.
  bool Handle(const MSG& message);

  HWND window_ = nullptr;
  std::deque<std::function<void()>> deferred_;
  std::function<void()> sessionEnd_;
  bool quit_ = false;
};

}  // namespace lunacron
