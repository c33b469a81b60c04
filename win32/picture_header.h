#pragma once

#include <optional>
#include <string_view>

namespace lunacron {

struct PictureSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// The size that a BMP, JPEG or GIF file's header declares, read before anything is
// decoded; nothing for other or broken files.
std::optional<PictureSize> PictureHeaderSize(std::string_view bytes);

}  // namespace lunacron
