#pragma once

#include <windows.h>

#include <array>
#include <memory>

#include "ui/clock_window_view.h"
#include "win32/dib_face_surface.h"
#include "win32/win32_timer.h"

namespace lunacron {

// A picture that is only read, as pixel words.
class StoredPicture final : public PixelSource {
 public:
  PixelWords words;
  ConstPixelRows Rows() const override { return RowsOf(words); }
};

// picBack(0..2): the built-in face pictures from the resources until a user's picture replaces one.
class Win32FacePictures final : public FacePictures {
 public:
  Win32FacePictures();
  const PixelSource& Picture(int k) const override { return pictures_.at(static_cast<std::size_t>(k)); }
  bool LoadPicture(int k, const std::string& path, int size) override;

 private:
  std::array<StoredPicture, 3> pictures_;
};

// The round, borderless clock window: WS_POPUP with WS_EX_TOOLWINDOW (no task-bar
// button), shaped by SetWindowRgn, in front with HWND_TOPMOST; its face is a DIB
// section that WM_PAINT blits.
class Win32ClockWindowView final : public ClockWindowView {
 public:
  Win32ClockWindowView();
  ~Win32ClockWindowView() override;
  Win32ClockWindowView(const Win32ClockWindowView&) = delete;
  Win32ClockWindowView& operator=(const Win32ClockWindowView&) = delete;

  void SetEvents(ClockWindowEvents* events) override { events_ = events; }
  DibFaceSurface& Surface() override { return *surface_; }
  Win32FacePictures& Pictures() override { return pictures_; }
  Timer& MinuteTimer() override { return minuteTimer_; }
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
  void StartSystemMove() override;

  HWND Handle() const { return window_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void SizeChanged(int size);
  void Paint();
  void MouseDown(MouseButton button);

  HWND window_ = nullptr;
  ClockWindowEvents* events_ = nullptr;
  std::unique_ptr<DibFaceSurface> surface_;
  Win32FacePictures pictures_;
  Win32Timer minuteTimer_;
  MouseButton pressedButton_ = MouseButton::kLeft;
  // The middle button drags by hand: the system's move follows the left button only.
  bool draggingByHand_ = false;
  POINT grabOffset_{};
};

}  // namespace lunacron
