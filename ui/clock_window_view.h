#pragma once

#include <string>

#include "ui/canvas.h"
#include "ui/pixel_image.h"
#include "ui/timer.h"

namespace lunacron {

// What the clock window's form is told by its window.
class ClockWindowEvents {
 public:
  virtual ~ClockWindowEvents() = default;
  virtual void Resize() = 0;
  virtual void Paint() = 0;
  // 1 left, 2 right, 4 middle.
  virtual void MouseDown(int button) = 0;
  virtual void Timer1Tick() = 0;
  // The window manager, a signal or the end of the session asks the window to close.
  virtual void CloseRequested() = 0;
};

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The round clock window on screen, with its hidden face pictures picBack(0..2) and picLoad.
class ClockWindowView {
 public:
  virtual ~ClockWindowView() = default;
  virtual void SetEvents(ClockWindowEvents* events) = 0;

  // The drawing surface over the face layer, and the face layer as pixel words.
  virtual Canvas& Face() = 0;
  virtual PixelTarget& FaceImage() = 0;

  // picBack(k), k = 0, 1, 2 for 60, 120, 240 pixels.
  virtual const PixelSource& Picture(int k) const = 0;
  virtual void SetFaceLayerToPicture(int k) = 0;
  // Loads picLoad from the file when its header says size x size pixels and it decodes; false otherwise.
  virtual bool LoadPictureOfSize(const std::string& path, int size) = 0;
  // picBack(k) takes the picture of picLoad.
  virtual void AcceptLoadedPicture(int k) = 0;
  virtual void ClearLoadedPicture() = 0;

  // The screen's twips per pixel, 1440 / logical dots per inch.
  virtual double TwipsPerPixelX() const = 0;
  virtual double TwipsPerPixelY() const = 0;
  // The window's place and inner size in pixels.
  virtual PixelRect Geometry() const = 0;
  virtual void Move(int left, int top) = 0;
  virtual void Resize(int width, int height) = 0;
  // Round: the inscribed disc of the square, exact to the pixel.
  virtual void ApplyRoundShape() = 0;
  virtual void SetAlwaysOnTop(bool on) = 0;
  virtual bool IsMinimized() const = 0;
  virtual void Show() = 0;
  virtual void Focus() = 0;
  // The window manager moves the window with the pointer until the button is let go.
  virtual void StartSystemMove() = 0;
  virtual Timer& Timer1() = 0;
};

}  // namespace lunacron
