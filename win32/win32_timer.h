#pragma once

#include <windows.h>

#include <functional>

#include "ui/timer.h"

namespace lunacron {

// A single-shot thread timer (SetTimer without a window) that runs its tick function.
class Win32Timer final : public Timer {
 public:
  explicit Win32Timer(std::function<void()> tick) : tick_(std::move(tick)) {}
  ~Win32Timer() override { Stop(); }
  Win32Timer(const Win32Timer&) = delete;
  Win32Timer& operator=(const Win32Timer&) = delete;

  void Stop() override;
  void Start(int intervalMs) override;
  bool IsActive() const { return id_ != 0; }

 private:
  static void CALLBACK Fired(HWND, UINT, UINT_PTR id, DWORD);

  std::function<void()> tick_;
  UINT_PTR id_ = 0;
};

}  // namespace lunacron
