#pragma once

#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <string>

namespace lunacron {

// A user's face picture file is small; a larger one is refused unread.
inline constexpr std::size_t kMaxUserPictureBytes = 16u << 20;

// The picture in `bytes` (BMP, JPEG, GIF, told by the content) when its header
// says size x size pixels and it decodes to that; a null image otherwise. A
// picture of the wrong size is never decoded.
QImage DecodePictureOfSize(const QByteArray& bytes, int size);

// The same for the file at `path`, read only when it is a regular file of at
// most kMaxUserPictureBytes (a FIFO or a device is refused without waiting).
QImage LoadPictureOfSize(const std::string& path, int size);

}  // namespace lunacron
