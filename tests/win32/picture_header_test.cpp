/*
 * Feeds PictureHeaderSize small hand-built BMP, GIF and JPEG headers and compares the size it
 * finds. The helpers below write numbers in each format's byte order and hold hardly more than the
 * header, so the reader must manage without picture data. Damaged, cut-off or foreign input has to
 * give nullopt.
 */
#include "win32/picture_header.h"

#include <gtest/gtest.h>

#include <string>

namespace lunacron {
namespace {

using namespace std::string_literals;

std::string Le16(int v) { return {static_cast<char>(v & 0xff), static_cast<char>(v >> 8 & 0xff)}; }
// Negative heights work as well, through their two's complement: -60 becomes C4 FF FF FF, which
// marks a top-down bitmap.
std::string Le32(int v) { return Le16(v & 0xffff) + Le16(v >> 16 & 0xffff); }
std::string Be16(int v) { return {static_cast<char>(v >> 8 & 0xff), static_cast<char>(v & 0xff)}; }

std::string Bmp(int width, int height) { return "BM"s + std::string(12, '\0') + Le32(40) + Le32(width) + Le32(height); }
// The header size of 12 announces the older layout, whose width and height take 2 bytes each, not
// 4.
std::string Os2Bmp(int width, int height) { return "BM"s + std::string(12, '\0') + Le32(12) + Le16(width) + Le16(height) + "xxxxxx"; }
std::string Gif(int width, int height) { return "GIF89a" + Le16(width) + Le16(height) + "\0\0"s; }
// A JPEG with an application segment before the frame, as cameras write them.
std::string Jpeg(int width, int height, char frame = '\xc2') {
  // Segment lengths count their own two bytes: 6 for "JFIF", and 11 for the frame. Extra FF bytes
  // before a marker are filler to be skipped, and the frame gives the height before the width.
  return "\xff\xd8\xff\xe0"s + Be16(6) + "JFIF" + "\xff\xff"s + "\xff"s + frame + Be16(11) + "\x08"s + Be16(height) +
         Be16(width) + "\x03\x01\x22\x00"s;
}

TEST(PictureHeaderSize, ReadsEachFormatsDeclaredSize) {
  const struct {
    const char* name;
    std::string bytes;
    std::optional<PictureSize> expected;
  } cases[] = {
      {"bmp", Bmp(120, 120), PictureSize{120, 120}},
      {"top-down bmp", Bmp(60, -60), PictureSize{60, 60}},
      {"OS/2 bmp", Os2Bmp(240, 240), PictureSize{240, 240}},
      {"gif", Gif(240, 120), PictureSize{240, 120}},
      {"progressive jpeg after APP0 and fill bytes", Jpeg(120, 60), PictureSize{120, 60}},
      {"baseline jpeg", Jpeg(60, 60, '\xc0'), PictureSize{60, 60}},
      {"png is not taken", "\x89PNG\r\n\x1a\n"s + std::string(20, '\0'), std::nullopt},
      {"cut-off bmp", Bmp(120, 120).substr(0, 20), std::nullopt},
      {"zero-width bmp", Bmp(0, 120), std::nullopt},
      {"cut-off gif", "GIF87a\x78"s, std::nullopt},
      {"jpeg with no frame", "\xff\xd8\xff\xda\x00\x02"s, std::nullopt},
      {"jpeg segment running past the end", "\xff\xd8\xff\xe0\xff\xff"s, std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(PictureHeaderSize(c.bytes), c.expected) << c.name;
}

}  // namespace
}  // namespace lunacron
