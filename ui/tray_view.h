#pragma once

#include <string>

#include "ui/timer.h"

namespace lunacron {

// Mouse message numbers that the tray icon's notifications carry.
inline constexpr int kTrayMouseMove = 0x200;
inline constexpr int kTrayLeftButtonDown = 0x201;
inline constexpr int kTrayLeftButtonUp = 0x202;
inline constexpr int kTrayLeftButtonDoubleClick = 0x203;
inline constexpr int kTrayRightButtonDown = 0x204;
inline constexpr int kTrayRightButtonUp = 0x205;
inline constexpr int kTrayRightButtonDoubleClick = 0x206;

// What the tray form is told by its icon and its timer.
class TrayEvents {
 public:
  virtual ~TrayEvents() = default;
  // A mouse action on the icon, as its mouse message number.
  virtual void MouseMove(int message) = 0;
  virtual void Timer1Tick() = 0;
};

// The icon in the desktop's notification area, showing one of the phase icons Image1(0..16).
class TrayView {
 public:
  virtual ~TrayView() = default;
  virtual void SetEvents(TrayEvents* events) = 0;
  // Puts the icon into the tray.
  virtual void Add(int iconIndex, const std::string& tip) = 0;
  // Changes the picture and tip of the icon in the tray.
  virtual void Modify(int iconIndex, const std::string& tip) = 0;
  // Takes the icon out of the tray.
  virtual void Delete() = 0;
  // A tray on the desktop can show an icon.
  virtual bool Available() const = 0;
  virtual Timer& Timer1() = 0;
};

}  // namespace lunacron
