#pragma once

#include <QWidget>

namespace lunacron {

// Shows a top-level window in front of the others, restored first when it was minimised.
inline void ShowInFront(QWidget& window) {
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
}

}  // namespace lunacron
