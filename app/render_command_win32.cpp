// --render on Windows: the face composed as the clock window composes it, written by GDI+.

#include <windows.h>
// The headers that need windows.h come after it.
#include <gdiplus.h>
#include <objidl.h>

#include "app/render_command.h"
#include "app/render_face.h"
#include "app/win32_services.h"
#include "settings/utf16.h"
#include "win32/clock_window.h"

namespace lunacron {
namespace {

// Finds the GDI+ encoder for a MIME type; found is left as it was when there is none.
bool Encoder(const wchar_t* mimeType, CLSID& found) {
  UINT count = 0;
  UINT bytes = 0;
  if (Gdiplus::GetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || bytes == 0) return false;
  // The size in bytes is more than count structures, since the strings they point to lie in the
  // same buffer. The buffer must therefore live until the search is over; the CLSID is copied out.
  std::vector<unsigned char> buffer(bytes);
  auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  if (Gdiplus::GetImageEncoders(count, bytes, encoders) != Gdiplus::Ok) return false;
  for (UINT i = 0; i < count; ++i) {
    if (std::wstring_view(encoders[i].MimeType) == mimeType) {
      found = encoders[i].Clsid;
      return true;
    }
  }
  return false;
}

const wchar_t* MimeType(PictureFormat format) {
  switch (format) {
    case PictureFormat::Bmp:
      return L"image/bmp";
    case PictureFormat::Jpeg:
      return L"image/jpeg";
    case PictureFormat::Png:
      // PNG shares the return after the switch, which also serves as the fallback.
      break;
  }
  return L"image/png";
}

bool WritePicture(const Dib& screen, const std::string& path, PictureFormat format) {
  CLSID encoder{};
  if (!Encoder(MimeType(format), encoder)) return false;
  // GDI may still hold drawing calls in its batch; without the flush the pixels read directly from
  // memory could lack the last ones.
  GdiFlush();
  // The bitmap uses the screen's own words without copying them, so the screen must outlive it. A
  // row is four bytes a pixel: 480 bytes for a width of 120. The RGB format ignores the fourth
  // byte. The const_cast is there because the constructor takes a plain pointer, though saving
  // just reads.
  Gdiplus::Bitmap bitmap(screen.Width(), screen.Height(), screen.Width() * 4, PixelFormat32bppRGB,
                         reinterpret_cast<BYTE*>(const_cast<std::uint32_t*>(screen.Words())));
  return bitmap.Save(Utf16FromUtf8(path).c_str(), &encoder, nullptr) == Gdiplus::Ok;
}

}  // namespace

int RunRenderCommand(const CommandLine& line) {
  Win32Services win32;
  FixedClock clock(line.at.value_or(win32.clock.Now()));
  ErrorOutput messages;
  Program program({clock, messages, win32.shell, win32.userStore, win32.host}, Win32Services::Factories());
  auto view = std::make_unique<Win32ClockWindowView>();
  // The callback needs the window after RenderFace has taken over its pointer.
  Win32ClockWindowView& window = *view;
  return RenderFace(line, program, std::move(view), [&] {
    return WritePicture(window.Surface().Screen(), line.renderFile, line.renderFormat);
  });
}

}  // namespace lunacron
