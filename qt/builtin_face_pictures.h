#pragma once

#include <QImage>

namespace lunacron {

// picBack(k): the built-in face picture of 60, 120 or 240 pixels for k = 0, 1, 2.
QImage BuiltInFacePicture(int k);

}  // namespace lunacron
