/*
 * Finds a picture's width and height from its first bytes, without decoding it. The signature
 * picks one of three readers. Each reader makes sure the bytes it needs are there before it reads
 * them, since the two byte helpers check nothing. Unknown or cut-short data gives nothing.
 */
#include "win32/picture_header.h"

#include <cstdint>
#include <cstdlib>

namespace lunacron {
namespace {

constexpr std::size_t kBmpInfoSizeAt = 14;
constexpr std::uint32_t kBmpCoreHeaderSize = 12;  // OS/2: 16-bit width and height
constexpr std::size_t kGifSizeAt = 6;

// Least significant byte first: the bytes 0x40 0x01 give 0x0140, which is 320. The result has 32
// bits, so `length` may be at most 4.
std::uint32_t Little(std::string_view bytes, std::size_t at, int length) {
  std::uint32_t value = 0;
  for (int i = length - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

std::uint32_t Big16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]) << 8 |
                                    static_cast<unsigned char>(bytes[at + 1]));
}

std::optional<PictureSize> Bmp(std::string_view bytes) {
  if (bytes.size() < kBmpInfoSizeAt + 4) return std::nullopt;
  const std::uint32_t infoSize = Little(bytes, kBmpInfoSizeAt, 4);
  if (infoSize == kBmpCoreHeaderSize) {
    if (bytes.size() < 26) return std::nullopt;
    return PictureSize{static_cast<int>(Little(bytes, 18, 2)), static_cast<int>(Little(bytes, 20, 2))};
  }
  if (infoSize < 40 || bytes.size() < 26) return std::nullopt;
  const auto width = static_cast<std::int32_t>(Little(bytes, 18, 4));
  const auto height = static_cast<std::int32_t>(Little(bytes, 22, 4));  // negative: top-down
  // INT32_MIN has no positive counterpart, so std::abs below could not return its size.
  if (width <= 0 || height == 0 || height == INT32_MIN) return std::nullopt;
  return PictureSize{width, std::abs(height)};
}

std::optional<PictureSize> Gif(std::string_view bytes) {
  if (bytes.size() < kGifSizeAt + 4) return std::nullopt;
  return PictureSize{static_cast<int>(Little(bytes, kGifSizeAt, 2)),
                     static_cast<int>(Little(bytes, kGifSizeAt + 2, 2))};
}

// The first start-of-frame segment (SOF0..SOF15 but DHT, JPG and DAC) holds the size.
std::optional<PictureSize> Jpeg(std::string_view bytes) {
  // Starts past the two signature bytes, then goes from marker to marker.
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (static_cast<unsigned char>(bytes[at]) != 0xff) return std::nullopt;
    const unsigned char marker = static_cast<unsigned char>(bytes[at + 1]);
    if (marker == 0xff) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xd8 || (marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) {  // no length
      at += 2;
      continue;
    }
    if (marker == 0xd9 || marker == 0xda) return std::nullopt;  // image end or data before any frame
    // The length counts its own two bytes, so less than 2 is broken. The next marker lies 2 +
    // length further on: a segment at 2 with length 16 leads to 20.
    const std::uint32_t length = Big16(bytes, at + 2);
    if (length < 2) return std::nullopt;
    const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) {
      // Height is stored before width: ff c0 00 11 08 00 78 00 f0 gives 240 x 120.
      if (at + 9 > bytes.size() || length < 7) return std::nullopt;
      return PictureSize{static_cast<int>(Big16(bytes, at + 7)), static_cast<int>(Big16(bytes, at + 5))};
    }
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> PictureHeaderSize(std::string_view bytes) {
  if (bytes.starts_with("BM")) return Bmp(bytes);
  if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) return Gif(bytes);
  if (bytes.starts_with("\xff\xd8")) return Jpeg(bytes);
  return std::nullopt;
}

}  // namespace lunacron
