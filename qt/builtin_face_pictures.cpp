#include "qt/builtin_face_pictures.h"

#include <QPainter>

namespace lunacron {

// Stand-in until the generated pictures are compiled in: grey corners, a dark ring, a grey moon.
QImage BuiltInFacePicture(int k) {
  const int size = 60 << k;
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(QColor(198, 198, 198));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(20, 24, 48));
  painter.drawEllipse(QRectF(0, 0, size, size));
  painter.setBrush(QColor(200, 200, 190));
  painter.drawEllipse(QRectF(size / 4.0, size / 4.0, size / 2.0, size / 2.0));
  return image;
}

}  // namespace lunacron
