#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <optional>

#include "ui/clock_window_view.h"
#include "win32/face_surface.h"
#include "win32/win32_timer.h"

namespace lunacron {

// A picture that is only read, as pixel words.
class StoredPicture final : public PixelSource {
 public:
  PixelWords words;
  PixelWords ReadPixels() const override { return words; }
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
  Canvas& Face() override { return *surface_; }
  PixelTarget& FaceImage() override { return *surface_; }
  const PixelSource& Picture(int k) const override { return pictures_.at(static_cast<std::size_t>(k)); }
  void SetFaceLayerToPicture(int k) override;
  bool LoadPictureOfSize(const std::string& path, int size) override;
  void AcceptLoadedPicture(int k) override;
  void ClearLoadedPicture() override { loaded_.reset(); }
  double TwipsPerPixelX() const override;
  double TwipsPerPixelY() const override;
  PixelRect Geometry() const override;
  void Move(int left, int top) override;
  void Resize(int width, int height) override;
  void ApplyRoundShape() override;
  void SetAlwaysOnTop(bool on) override;
  bool IsMinimized() const override;
  void Show() override;
  void Focus() override;
  void StartSystemMove() override;
  Timer& Timer1() override { return timer1_; }

  HWND Handle() const { return window_; }
  const FaceSurface& Surface() const { return *surface_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void SizeChanged(int size);
  void Paint();
  void MouseDown(int button);

  HWND window_ = nullptr;
  ClockWindowEvents* events_ = nullptr;
  std::unique_ptr<FaceSurface> surface_;
  std::array<StoredPicture, 3> pictures_;
  std::optional<PixelWords> loaded_;
  Win32Timer timer1_;
  int pressedButton_ = 0;
  // The middle button drags by hand: the system's move follows the left button only.
  bool draggingByHand_ = false;
  POINT grabOffset_{};
};

}  // namespace lunacron
