#include "qt/qt_tray_icon.h"

#include <QPixmap>
#include <QTimer>

#include "assets/builtin_pictures.h"

namespace lunacron {
QtTrayIcon::QtTrayIcon()
    : timer1_([this] {
        if (events_) events_->MinuteTimerTick();
      }) {
  QObject::connect(&icon_, &QSystemTrayIcon::activated, &icon_,
                   [this](QSystemTrayIcon::ActivationReason reason) {
                     const std::optional<TrayActivation> activation = ActivationOf(reason);
                     if (!activation) return;
                     // After the mouse event is done, so that the tray menu does not open inside the press.
                     QTimer::singleShot(0, &icon_, [this, done = *activation] {
                       if (events_) events_->Activated(done);
                     });
                   });
}

QtTrayIcon::~QtTrayIcon() { icon_.hide(); }

std::optional<TrayActivation> QtTrayIcon::ActivationOf(QSystemTrayIcon::ActivationReason reason) {
  switch (reason) {
    case QSystemTrayIcon::Trigger:
      return TrayActivation::kClick;
    case QSystemTrayIcon::DoubleClick:
      return TrayActivation::kDoubleClick;
    case QSystemTrayIcon::Context:
      return TrayActivation::kContextMenu;
    default:
      return std::nullopt;
  }
}

QImage QtTrayIcon::PhaseIconPicture(int index) { return PhaseIcon(index); }

QIcon QtTrayIcon::PhaseIconFor(int index) { return QIcon(QPixmap::fromImage(PhaseIconPicture(index))); }

void QtTrayIcon::SetIconAndTip(int iconIndex, const std::string& tip) {
  // The form gives a phase icon 0..kLastPhaseIcon; another number changes no picture.
  if (iconIndex >= 0 && iconIndex <= kLastPhaseIcon) {
    // Each icon is made when it is first shown.
    QIcon& icon = image1_[static_cast<std::size_t>(iconIndex)];
    if (icon.isNull()) icon = PhaseIconFor(iconIndex);
    icon_.setIcon(icon);
  }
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
