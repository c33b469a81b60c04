#include "qt/qt_tray_icon.h"

#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace lunacron {
namespace {

// A drawn stand-in for the built-in phase icons: the shared 16 x 16 disc, black where dark.
constexpr int kIconSize = 16;
constexpr int kRowWidths[kIconSize] = {4, 8, 10, 12, 14, 14, 16, 16, 16, 16, 14, 14, 12, 10, 8, 4};
constexpr int kFullMoon = 8;

bool InDisc(int column, int row) {
  if (row < 0 || row >= kIconSize) return false;
  const int left = (kIconSize - kRowWidths[row]) / 2;
  return column >= left && column < left + kRowWidths[row];
}

// Lit from the right while waxing (index 1..7), from the left while waning (9..15).
bool Lit(int index, int column, int row) {
  const double halfWidth = kRowWidths[row] / 2.0;
  const double x = (column + 0.5 - kIconSize / 2.0) / halfWidth;  // -1 left edge .. 1 right edge
  const double terminator = std::cos(2 * std::numbers::pi * index / QtTrayIcon::kLastPhaseIndex);
  return index <= kFullMoon ? x > terminator : x < -terminator;
}

QRgb LitColour(int column, int row) {
  // A few grey seas on light grey, white towards the bottom.
  if (row >= 12) return qRgb(255, 255, 255);
  if ((column + 2 * row) % 7 == 0 || (row >= 3 && row <= 6 && column >= 5 && column <= 8))
    return qRgb(128, 128, 128);
  return qRgb(192, 192, 192);
}

}  // namespace

QtTrayIcon::QtTrayIcon()
    : timer1_([this] {
        if (events_) events_->Timer1Tick();
      }) {
  for (int k = 0; k < static_cast<int>(image1_.size()); ++k) image1_[k] = PhaseIconFor(k);
  QObject::connect(&icon_, &QSystemTrayIcon::activated, &icon_,
                   [this](QSystemTrayIcon::ActivationReason reason) {
                     const std::optional<int> message = MessageNumber(reason);
                     if (!message) return;
                     // After the mouse event is done, so that the tray menu does not open inside the press.
                     QTimer::singleShot(0, &icon_, [this, number = *message] {
                       if (events_) events_->MouseMove(number);
                     });
                   });
}

QtTrayIcon::~QtTrayIcon() { icon_.hide(); }

std::optional<int> QtTrayIcon::MessageNumber(QSystemTrayIcon::ActivationReason reason) {
  switch (reason) {
    case QSystemTrayIcon::Trigger:
      return kTrayLeftButtonUp;
    case QSystemTrayIcon::DoubleClick:
      return kTrayLeftButtonDoubleClick;
    case QSystemTrayIcon::Context:
      return kTrayRightButtonDown;
    default:
      return std::nullopt;
  }
}

QImage QtTrayIcon::PhaseIconPicture(int index) {
  index = std::clamp(index, 0, kLastPhaseIndex);
  QImage icon(kIconSize, kIconSize, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  for (int row = 0; row < kIconSize; ++row) {
    for (int column = 0; column < kIconSize; ++column) {
      if (!InDisc(column, row)) continue;
      const bool rim = !InDisc(column - 1, row) || !InDisc(column + 1, row) || !InDisc(column, row - 1) ||
                       !InDisc(column, row + 1);
      const bool lit = Lit(index, column, row) && !(index == kFullMoon && rim);
      icon.setPixel(column, row, lit ? LitColour(column, row) : qRgb(0, 0, 0));
    }
  }
  return icon;
}

QIcon QtTrayIcon::PhaseIconFor(int index) { return QIcon(QPixmap::fromImage(PhaseIconPicture(index))); }

void QtTrayIcon::SetIconAndTip(int iconIndex, const std::string& tip) {
  icon_.setIcon(image1_[static_cast<std::size_t>(std::clamp(iconIndex, 0, kLastPhaseIndex))]);
  icon_.setToolTip(QString::fromStdString(tip));
}

void QtTrayIcon::Add(int iconIndex, const std::string& tip) {
  SetIconAndTip(iconIndex, tip);
  icon_.show();
}

void QtTrayIcon::Modify(int iconIndex, const std::string& tip) { SetIconAndTip(iconIndex, tip); }

void QtTrayIcon::Delete() { icon_.hide(); }

bool QtTrayIcon::Available() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

}  // namespace lunacron
