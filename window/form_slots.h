#pragma once

#include <cstdint>
#include <string>

#include "ui/pixel_image.h"

namespace lunacron {

// The tray form as the program object sees it; built in tray/.
class TaskTrayForm {
 public:
  virtual ~TaskTrayForm() = default;
  // Adds the tray icon.
  virtual void Load() = 0;
  // Removes the tray icon.
  virtual void Unload() = 0;
  // True when a tray on the desktop can show the icon.
  virtual bool IconVisible() const = 0;
};

// The version box as the program object sees it; built in version/.
class VersionForm {
 public:
  virtual ~VersionForm() = default;
  // Centres the box on the screen; showing it is SHOWVERSION's.
  virtual void Load() = 0;
  virtual void SHOWVERSION(const std::string& strTitle, std::int32_t tmpBeta) = 0;
  // The 120-pixel face picture in imgIcon, unstretched, centred, ending above the title.
  virtual void ShowFacePicture(const PixelSource& picture) = 0;
  // Closes the box; what it was doing when a quit came (a notice open) goes no further.
  virtual void Unload() = 0;
};

}  // namespace lunacron
