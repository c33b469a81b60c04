#pragma once

#include <QtCore/qnamespace.h>

class QWindow;

namespace lunacron {

// Window-manager hints that Qt has no API for; nothing happens off X11.
void SetSkipTaskbar(QWindow* window);
// A dialog's frame with a title, a close box and a border, which can be moved and closed but
// neither resized, minimised nor maximised (Motif window-manager hints).
void SetFixedDialogFrame(QWindow* window);
// Asks the window manager to move the window with the pointer until the button, left or middle,
// is let go; false where none offers it.
bool StartWindowManagerMove(QWindow* window, Qt::MouseButton button);
// Ends a window-manager move that started but never took the pointer.
void CancelSystemMove(QWindow* window);

}  // namespace lunacron
