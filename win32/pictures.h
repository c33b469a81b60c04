#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "ui/pixel_image.h"
#include "ui/version_view.h"

namespace lunacron {

// GDI+ for the program's lifetime: pictures are decoded and drawn only while it runs.
class GdiplusSession {
 public:
  GdiplusSession();
  ~GdiplusSession();
  GdiplusSession(const GdiplusSession&) = delete;
  GdiplusSession& operator=(const GdiplusSession&) = delete;

 private:
  ULONG_PTR token_ = 0;
};

// A BMP, JPEG, GIF or PNG file's bytes decoded (the first frame), words 0xAARRGGBB.
std::optional<ArgbPicture> DecodePicture(std::string_view bytes);
PixelWords ToPixelWords(const ArgbPicture& picture);

// The built-in pictures, compiled into the program as resources.
// Face picture of size class k = 0, 1, 2 (60, 120, 240 pixels square); empty for any other k.
PixelWords BuiltInFacePicture(int k);
// Phase icon 0..16, 16 x 16, transparent outside the disc; an empty picture out of range.
ArgbPicture PhaseIcon(int index);
// The program icon of 16 or 32 pixels.
ArgbPicture ProgramIconPicture(int size);

// An icon of the picture, for the tray and the title bar; the caller destroys it.
HICON IconOf(const ArgbPicture& picture);

// The picture file at `path` when its header says size x size pixels and it decodes to that size.
std::optional<PixelWords> LoadPictureOfSize(const std::string& path, int size);

}  // namespace lunacron
