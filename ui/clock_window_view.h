#pragma once

#include <vector>

#include "ui/face_pictures.h"
#include "ui/face_surface.h"
#include "ui/mouse_button.h"
#include "ui/timer.h"

namespace lunacron {

// What the clock window's form is told by its window.
class ClockWindowEvents {
 public:
  virtual ~ClockWindowEvents() = default;
  // The window's size changed, or it was shown or restored from minimised.
  virtual void Resize() = 0;
  // The window shows the face layer again and wants the hands drawn over it.
  virtual void Paint() = 0;
  // A press on the face.
  virtual void MouseDown(MouseButton button) = 0;
  virtual void MinuteTimerTick() = 0;
  // The window manager, a signal or the end of the session asks the window to close.
  virtual void CloseRequested() = 0;
  // A screen came or went, or a screen's area for windows changed.
  virtual void ScreensChanged() = 0;
};

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The round, borderless clock window on screen. It owns its face surface, its face
// pictures and its minute timer; it raises the events above, none while it is hidden
// or gone.
class ClockWindowView {
 public:
  virtual ~ClockWindowView() = default;
  virtual void SetEvents(ClockWindowEvents* events) = 0;

  virtual FaceSurface& Surface() = 0;
  virtual FacePictures& Pictures() = 0;
  // Single-shot; its owner re-arms it at each tick.
  virtual Timer& MinuteTimer() = 0;

  // The screen's twips per pixel, 1440 / logical dots per inch.
  virtual double TwipsPerPixelX() const = 0;
  virtual double TwipsPerPixelY() const = 0;
  // The window's place and inner size in pixels.
  virtual PixelRect Geometry() const = 0;
  // The screens' areas for windows (without panels), in the same pixels as the window's place.
  virtual std::vector<PixelRect> ScreenAreas() const = 0;
  virtual void Move(int left, int top) = 0;
  // A new size raises Resize; the face surface takes the new size.
  virtual void Resize(int width, int height) = 0;
  // Round: the inscribed disc of the square, exact to the pixel.
  virtual void ApplyRoundShape() = 0;
  virtual void SetAlwaysOnTop(bool on) = 0;
  virtual bool IsMinimized() const = 0;
  // Shows the window in front, without a task-bar button; the first showing raises Resize.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Focus() = 0;
  // The window manager moves the window with the pointer until the button is let go.
  virtual void StartSystemMove() = 0;
};

}  // namespace lunacron
