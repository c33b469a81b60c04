#include "qt/image_pixels.h"

#include "qt/face_canvas.h"

namespace lunacron {

PixelWords ImagePixels::ReadPixels() const { return PixelWordsOf(image_); }

}  // namespace lunacron
