#pragma once

#include <QImage>
#include <array>
#include <memory>

#include "qt/face_canvas.h"
#include "qt/qt_timer.h"
#include "ui/clock_window_view.h"

namespace lunacron {

class ClockWidget;

// A picture that is only read, as pixel words.
class PicturePixels final : public PixelSource {
 public:
  QImage image;
  PixelWords ReadPixels() const override { return PixelWordsOf(image); }
};

// The round, borderless clock window.
class QtClockWindowView final : public ClockWindowView {
 public:
  QtClockWindowView();
  ~QtClockWindowView() override;

  void SetEvents(ClockWindowEvents* events) override { events_ = events; }
  Canvas& Face() override { return *canvas_; }
  PixelTarget& FaceImage() override { return *canvas_; }
  const PixelSource& Picture(int k) const override { return pictures_.at(static_cast<std::size_t>(k)); }
  void SetFaceLayerToPicture(int k) override;
  bool LoadPictureOfSize(const std::string& path, int size) override;
  void AcceptLoadedPicture(int k) override;
  void ClearLoadedPicture() override { loaded_ = QImage(); }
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

  // For tests and the render command.
  QWidget& Widget();
  const FaceCanvas& Drawing() const { return *canvas_; }
  const QtTimer& Timer1Qt() const { return timer1_; }

 private:
  friend class ClockWidget;
  void SizeChanged(int size);

  ClockWindowEvents* events_ = nullptr;
  ClockWidget* widget_;  // deleted later: the view may go inside one of its events
  std::unique_ptr<FaceCanvas> canvas_;
  std::array<PicturePixels, 3> pictures_;
  QImage loaded_;
  QtTimer timer1_;
};

}  // namespace lunacron
