/*
 * Turns picture bytes, from the program's resources or from a file, into arrays of 32-bit words,
 * and such arrays into icons. DecodePicture does the decoding for both sources through GDI+, so a
 * GdiplusSession must be alive whenever a picture is loaded. A built-in picture that fails to load
 * comes back empty or blank, while a file that can't be used gives nothing. ArgbPicture keeps the
 * alpha byte, and ToPixelWords strips it.
 */
#include "win32/pictures.h"

#include <windows.h>
// The headers that need windows.h come after it.
#include <gdiplus.h>
#include <objidl.h>
#include <shlwapi.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "settings/size_class.h"
#include "settings/whole_file.h"
#include "ui/tray_view.h"
#include "win32/picture_header.h"
#include "win32/resource_ids.h"

namespace lunacron {
namespace {

// The view points into the loaded module itself, so nobody frees it and it stays valid while the
// program runs.
std::string_view ResourceBytes(int id) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (!found) return {};
  HGLOBAL loaded = LoadResource(module, found);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return {};
  return {static_cast<const char*>(bytes), SizeofResource(module, found)};
}

ArgbPicture ResourcePicture(int id) { return DecodePicture(ResourceBytes(id)).value_or(ArgbPicture{}); }

struct StreamRelease {
  void operator()(IStream* stream) const { stream->Release(); }
};

}  // namespace

GdiplusSession::GdiplusSession() {
  Gdiplus::GdiplusStartupInput input;
  Gdiplus::GdiplusStartup(&token_, &input, nullptr);
}

GdiplusSession::~GdiplusSession() {
  if (token_) Gdiplus::GdiplusShutdown(token_);
}

std::optional<ArgbPicture> DecodePicture(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > kMaxSettingsFileBytes) return std::nullopt;
  // Declared before the bitmap so that it is released after it: GDI+ may read from the stream for
  // as long as the bitmap lives.
  std::unique_ptr<IStream, StreamRelease> stream(
      SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size())));
  if (!stream) return std::nullopt;
  Gdiplus::Bitmap bitmap(stream.get());
  if (bitmap.GetLastStatus() != Gdiplus::Ok) return std::nullopt;
  const int width = static_cast<int>(bitmap.GetWidth());
  const int rows = static_cast<int>(bitmap.GetHeight());
  if (width <= 0 || rows <= 0) return std::nullopt;
  ArgbPicture picture{width, rows, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * rows)};
  Gdiplus::Rect all(0, 0, width, rows);
  // With ImageLockModeUserInputBuf GDI+ writes into the caller's buffer, so its size, stride,
  // format and address must be set before LockBits.
  Gdiplus::BitmapData data{};
  data.Width = static_cast<UINT>(width);
  data.Height = static_cast<UINT>(rows);
  data.Stride = width * 4;
  data.PixelFormat = PixelFormat32bppARGB;
  data.Scan0 = picture.words.data();
  // Decoded straight into the words, top row first.
  if (bitmap.LockBits(&all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                      PixelFormat32bppARGB, &data) != Gdiplus::Ok)
    return std::nullopt;
  bitmap.UnlockBits(&data);
  return picture;
}

PixelWords ToPixelWords(const ArgbPicture& picture) {
  PixelWords words{picture.width, picture.rows, picture.words};
  // Clears the alpha byte: 0xff123456 becomes 0x00123456.
  for (std::uint32_t& word : words.words) word &= 0xffffffu;
  return words;
}

PixelWords BuiltInFacePicture(int k) {
  if (k < 0 || k > 2) return {};
  PixelWords words = ToPixelWords(ResourcePicture(LUNACRON_FACE_FIRST + k));
  const int size = FacePixels(k + kSmallestSizeClass);
  // A missing picture or one of another width is replaced by zero words, a black square of the
  // expected size.
  if (words.width != size)
    return PixelWords{size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size) * size)};
  return words;
}

ArgbPicture PhaseIcon(int index) {
  if (index < 0 || index > kLastPhaseIcon) return {};
  ArgbPicture icon = ResourcePicture(LUNACRON_PHASE_FIRST + index);
  const ArgbPicture mask = ResourcePicture(LUNACRON_PHASE_MASK);
  // Without a mask of the same size the icon is returned as it is. The loop below uses one index
  // for both arrays and relies on this check.
  if (mask.width != icon.width || mask.rows != icon.rows) return icon;
  for (std::size_t i = 0; i < icon.words.size(); ++i) {
    // The mask is white on the disc.
    if ((mask.words[i] & 0xff0000u) == 0) icon.words[i] = 0;
  }
  return icon;
}

ArgbPicture ProgramIconPicture(int size) {
  // There are only two pictures, so a size such as 20 gets the larger one.
  return ResourcePicture(size <= 16 ? LUNACRON_ICON16_PICTURE : LUNACRON_ICON32_PICTURE);
}

HICON IconOf(const ArgbPicture& picture) {
  if (picture.width <= 0 || picture.rows <= 0) return nullptr;
  BITMAPV5HEADER header{};
  header.bV5Size = sizeof header;
  header.bV5Width = picture.width;
  // A negative height makes the rows run from the top down, which is the order of picture.words.
  header.bV5Height = -picture.rows;
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  header.bV5Compression = BI_BITFIELDS;
  header.bV5RedMask = 0x00ff0000;
  header.bV5GreenMask = 0x0000ff00;
  header.bV5BlueMask = 0x000000ff;
  header.bV5AlphaMask = 0xff000000;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HBITMAP colour =
      CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
  ReleaseDC(nullptr, screen);
  if (!colour) return nullptr;
  // The bitmap has room for exactly width x rows words, and picture.words must not hold more.
  std::copy(picture.words.begin(), picture.words.end(), static_cast<std::uint32_t*>(bits));
  // All zero: the colour's alpha decides; rows of 1-bit words padded to 16 bits.
  const std::vector<BYTE> clear(static_cast<std::size_t>((picture.width + 15) / 16 * 2) * picture.rows, 0);
  HBITMAP mask = CreateBitmap(picture.width, picture.rows, 1, 1, clear.data());
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmColor = colour;
  info.hbmMask = mask;
  HICON icon = CreateIconIndirect(&info);
  // CreateIconIndirect copies both bitmaps, so they are freed here whether or not it succeeded.
  DeleteObject(colour);
  DeleteObject(mask);
  return icon;
}

// PictureHeaderSize knows no PNG, so a PNG file gives nothing here, although DecodePicture can
// read one.
std::optional<PixelWords> LoadPictureOfSize(const std::string& path, int size) {
  const FileContent file = ReadWholeFile(path);
  if (file.status != FileStatus::kRead) return std::nullopt;
  // The header's size first: a picture of the wrong size is never decoded.
  if (PictureHeaderSize(file.bytes) != PictureSize{size, size}) return std::nullopt;
  const std::optional<ArgbPicture> picture = DecodePicture(file.bytes);
  // The decoder may disagree with the header, so its own result is checked too.
  if (!picture || picture->width != size || picture->rows != size) return std::nullopt;
  return ToPixelWords(*picture);
}

}  // namespace lunacron
