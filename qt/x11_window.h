#pragma once

class QWindow;

namespace lunacron {

// Window-manager hints that Qt has no API for; nothing happens off X11.
void SetSkipTaskbar(QWindow* window);
// Ends a window-manager move that started but never took the pointer.
void CancelSystemMove(QWindow* window);

}  // namespace lunacron
