#pragma once

#include <Qt>
#include <optional>

#include "ui/mouse_button.h"

namespace lunacron {

// The left, right or middle button; nothing for any other.
inline std::optional<MouseButton> MouseButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::kLeft;
    case Qt::RightButton:
      return MouseButton::kRight;
    case Qt::MiddleButton:
      return MouseButton::kMiddle;
    default:
      return std::nullopt;
  }
}

}  // namespace lunacron
