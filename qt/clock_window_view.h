/*
 * Shows the clock in a frameless widget that paints from a square canvas. Drawing on the canvas
 * makes the widget update, and the widget passes mouse, resize and close events to the handler set
 * here. Call Resize before ApplyRoundShape, which cuts the disc from the current width.
 */
#pragma once

#include <memory>

#include "qt/face_canvas.h"
#include "qt/qt_face_pictures.h"
#include "qt/qt_timer.h"
#include "ui/clock_window_view.h"

namespace lunacron {

class ClockWidget;

// The round, borderless clock window.
class QtClockWindowView final : public ClockWindowView {
 public:
  QtClockWindowView();
  ~QtClockWindowView() override;

  void SetEvents(ClockWindowEvents* events) override { events_ = events; }
  FaceCanvas& Surface() override;
  QtFacePictures& Pictures() override { return pictures_; }
  Timer& MinuteTimer() override { return minuteTimer_; }
  // 1440 twips make an inch, so 96 logical dots per inch give 15.
  double TwipsPerPixelX() const override;
  double TwipsPerPixelY() const override;
  PixelRect Geometry() const override;
  std::vector<PixelRect> ScreenAreas() const override;
  void Move(int left, int top) override;
  void Resize(int width, int height) override;
  void ApplyRoundShape() override;
  void SetAlwaysOnTop(bool on) override;
  bool IsMinimized() const override;
  void Show() override;
  void Hide() override;
  void Focus() override;
  // The release of the last pressed button ends the move; if the window manager does not take it,
  // the widget follows the mouse itself.
  void StartSystemMove() override;

  // For tests and the render command.
  QWidget& Widget();
  FaceCanvas& Drawing() { return Surface(); }
  const QtTimer& MinuteTimerQt() const { return minuteTimer_; }

 private:
  friend class ClockWidget;
  // A different size replaces the canvas and its drawing, so references from Surface() do not
  // outlive it.
  void SizeChanged(int size);

  ClockWindowEvents* events_ = nullptr;
  ClockWidget* widget_;  // deleted later: the view may go inside one of its events
  std::unique_ptr<FaceCanvas> canvas_;
  QtFacePictures pictures_;
  QtTimer minuteTimer_;
};

}  // namespace lunacron
