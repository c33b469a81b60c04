#pragma once

#include "ui/canvas.h"
#include "ui/pixel_image.h"

namespace lunacron {

// The clock window's face: a canvas over the persistent face layer, whose pixels
// can also be read and written as words.
class FaceSurface : public Canvas, public PixelTarget {
 public:
  // The whole face layer, and what the window shows, become a copy of the picture,
  // scaled to the surface when its size differs.
  virtual void SetFaceLayer(const PixelSource& picture) = 0;
};

}  // namespace lunacron
