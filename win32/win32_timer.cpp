#include "win32/win32_timer.h"

#include <map>

namespace lunacron {
namespace {

// Thread timers carry only their id: the running ones by id. One UI thread uses them.
std::map<UINT_PTR, Win32Timer*>& Running() {
  static std::map<UINT_PTR, Win32Timer*> running;
  return running;
}

}  // namespace

void Win32Timer::Stop() {
  if (id_ == 0) return;
  KillTimer(nullptr, id_);
  Running().erase(id_);
  id_ = 0;
}

void Win32Timer::Start(int intervalMs) {
  Stop();
  id_ = SetTimer(nullptr, 0,
                 static_cast<UINT>(intervalMs < USER_TIMER_MINIMUM ? USER_TIMER_MINIMUM : intervalMs),
                 &Win32Timer::Fired);
  if (id_ != 0) Running()[id_] = this;
}

void CALLBACK Win32Timer::Fired(HWND, UINT, UINT_PTR id, DWORD) {
  const auto found = Running().find(id);
  if (found == Running().end()) {
    KillTimer(nullptr, id);
    return;
  }
  Win32Timer& timer = *found->second;
  timer.Stop();  // single-shot: the owner re-arms it in its tick
  timer.tick_();
}

}  // namespace lunacron
