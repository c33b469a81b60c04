// A user's face picture on any bytes: the size check and the decode, then the moon
// disc re-lit for a phase. No fault, only the disc changes, and both drawing paths
// give the same face.
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

#include "moon/moon_shading.h"
#include "qt/face_canvas.h"
#include "qt/image_pixels.h"
#include "qt/user_picture.h"
#include "settings/size_class.h"

using namespace lunacron;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const double fraction = data[0] / 255.0;
  const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  for (int nowSize : {-1, 0, 1}) {
    const int pixels = FacePixels(nowSize);
    const QImage picture = DecodePictureOfSize(bytes, pixels);
    if (picture.isNull()) continue;
    if (picture.size() != QSize(pixels, pixels)) std::abort();
    const ImagePixels source(picture);
    const PixelWords unshaded = source.ReadPixels();
    PixelWords faces[2];
    for (bool perPoint : {false, true}) {
      FaceCanvas face(pixels);
      face.SetFaceLayer(source);
      ShadeMoon(source, face, face, fraction, perPoint, nowSize);
      faces[perPoint] = face.ReadPixels();
    }
    if (faces[0].words != faces[1].words) std::abort();
    // Outside the disc's rows and columns every pixel is the picture's.
    std::vector<bool> inDisc(unshaded.words.size(), false);
    for (const DiscRow& row : DiscRows(pixels)) {
      for (int column = row.firstColumn; column <= row.lastColumn; ++column) {
        inDisc[static_cast<std::size_t>(row.row * pixels + column)] = true;
      }
    }
    for (std::size_t i = 0; i < inDisc.size(); ++i) {
      if (!inDisc[i] && faces[0].words[i] != (unshaded.words[i] & 0x00ffffffu)) std::abort();
    }
  }
  return 0;
}
