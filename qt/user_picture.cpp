/*
 * Reads a picture file under a size limit and decodes it only if it is a square of the wanted
 * side. Each failure ends in a null image, which callers test with isNull().
 */
#include "qt/user_picture.h"

#include <QBuffer>
#include <QImageReader>

#include "settings/whole_file.h"

namespace lunacron {

QImage DecodePictureOfSize(const QByteArray& bytes, int size) {
  QBuffer buffer;
  buffer.setData(bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return {};
  QImageReader reader(&buffer);
  // The header's size first: a picture of the wrong size is never decoded.
  if (reader.size() != QSize(size, size)) return {};
  QImage image = reader.read();
  // The pixel data can still fail to decode, or give another size than the header announced.
  if (image.isNull() || image.size() != QSize(size, size)) return {};
  return image;
}

QImage LoadPictureOfSize(const std::string& path, int size) {
  const FileContent file = ReadWholeFile(path, kMaxUserPictureBytes);
  if (file.status != FileStatus::kRead) return {};
  return DecodePictureOfSize(QByteArray::fromStdString(file.bytes), size);
}

}  // namespace lunacron
