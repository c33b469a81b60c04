#pragma once

#include <memory>

#include "clock/instant.h"
#include "ui/clock_window_view.h"
#include "ui/delivered_events.h"

namespace lunacron {

class Program;

// The clock window: start-up, shape, minute tick, face composition and shutdown.
class frmMain final : public ClockWindowEvents {
 public:
  frmMain(Program& program, std::unique_ptr<ClockWindowView> view);
  ~frmMain() override;

  // The start-up, up to and including showing the window.
  void Load();
  // The shutdown writes, then the window goes off the screen; the program object
  // releases the form afterwards.
  void Unload();

  void DrawWatch();
  void DrawMojiban();
  // Re-lights the moon disc of the face layer for the fraction, then repaints.
  void RelightMoon(double fraction);
  // The face layer becomes the unlit face picture of the present size, picBack(k).
  void ShowFacePicture();

  void Resize() override;
  void Paint() override;
  void MouseDown(MouseButton button) override;
  void MinuteTimerTick() override { Timer1Tick(); }
  void Timer1Tick();
  void CloseRequested() override;
  void ScreensChanged() override;

  ClockWindowView& View() { return *view_; }
  bool Sizing() const { return sizing_; }
  int LastHour() const { return lastHour_; }

  // Design position of the window, in twips: the place of a new window until its load moves it.
  static constexpr double kDesignLeft = 3345;
  static constexpr double kDesignTop = 1185;
  static constexpr int kFirstTimerInterval = 60000;

 private:
  // Size class index k = NowSize + 1, and the face size N in pixels.
  int PictureIndex() const;
  int FacePixels() const;
  bool LoadUserPicture();
  void DrawMojiban(Instant now);

  // The steps of the start-up, in their order.
  struct TwipsPlace {
    double left = 0;
    double top = 0;
  };
  void RegisterWithLauncher();
  void ApplyTraySetting();
  void ApplyFaceCheckMarks();
  TwipsPlace ReadSavedPlace();
  void ApplyStacking();
  // The size of the size class, set while a size change composes nothing.
  void SizeComposingNothing();
  // To the place read, or fully onto the nearest screen when less than half of it is on the screens.
  void MoveOnScreen(TwipsPlace place);

  double LeftTwips() const;
  double TopTwips() const;
  void MoveTwips(double left, double top);
  // A window less than half on the screens comes fully onto the nearest one.
  void KeepOnScreens();

  Program& program_;
  std::unique_ptr<ClockWindowView> view_;
  DeliveredClockWindowEvents events_;
  bool sizing_ = false;
  int lastHour_ = 0;
  bool unloaded_ = false;  // a handler may still run on the window after its unload
};

}  // namespace lunacron
