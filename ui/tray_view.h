#pragma once

#include <string>

#include "ui/timer.h"

namespace lunacron {

// The phase icons are numbered 0 to kLastPhaseIcon: icon k shows the moon at lunation fraction k / 16.
inline constexpr int kLastPhaseIcon = 16;

// What the user did to the tray icon.
enum class TrayActivation { kClick, kDoubleClick, kContextMenu };

// What the tray form is told by its icon and its timer.
class TrayEvents {
 public:
  virtual ~TrayEvents() = default;
  // Raised once the mouse event is done, so a menu opened here does not run inside the press.
  virtual void Activated(TrayActivation activation) = 0;
  virtual void MinuteTimerTick() = 0;
};

// The icon in the desktop's notification area, showing one of the phase icons 0..16.
class TrayView {
 public:
  virtual ~TrayView() = default;
  virtual void SetEvents(TrayEvents* events) = 0;
  // Puts the icon into the tray.
  virtual void Add(int phaseIcon, const std::string& tip) = 0;
  // Changes the picture and tip of the icon in the tray.
  virtual void Modify(int phaseIcon, const std::string& tip) = 0;
  // Takes the icon out of the tray.
  virtual void Delete() = 0;
  // A tray on the desktop can show an icon.
  virtual bool Available() const = 0;
  // Single-shot; its owner re-arms it at each tick.
  virtual Timer& MinuteTimer() = 0;
};

}  // namespace lunacron
