#pragma once

#include <QIcon>
#include <QImage>
#include <QSystemTrayIcon>
#include <array>
#include <optional>

#include "qt/qt_timer.h"
#include "ui/tray_view.h"

namespace lunacron {

// The tray icon over QSystemTrayIcon, with the 17 phase icons Image1(0..16) and Timer1.
class QtTrayIcon final : public TrayView {
 public:
  QtTrayIcon();
  ~QtTrayIcon() override;

  void SetEvents(TrayEvents* events) override { events_ = events; }
  void Add(int iconIndex, const std::string& tip) override;
  void Modify(int iconIndex, const std::string& tip) override;
  void Delete() override;
  bool Available() const override;
  Timer& MinuteTimer() override { return timer1_; }

  // The activation of a reason: click, double click, context menu; nothing for others.
  static std::optional<TrayActivation> ActivationOf(QSystemTrayIcon::ActivationReason reason);
  // Image1(index): the phase icon; a null image for an index out of range.
  static QImage PhaseIconPicture(int index);
  static QIcon PhaseIconFor(int index);

  const QSystemTrayIcon& Icon() const { return icon_; }

 private:
  void SetIconAndTip(int iconIndex, const std::string& tip);

  std::array<QIcon, kLastPhaseIcon + 1> image1_;
  QSystemTrayIcon icon_;
  QtTimer timer1_;
  TrayEvents* events_ = nullptr;
};

}  // namespace lunacron
