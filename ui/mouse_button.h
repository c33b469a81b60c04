#pragma once

namespace lunacron {

// The mouse button of a press or a release.
enum class MouseButton { kLeft, kRight, kMiddle };

}  // namespace lunacron
