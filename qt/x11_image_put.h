#pragma once

#include <xcb/xcb.h>

#include <QImage>
#include <QRect>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

namespace lunacron {

// Copies parts of a Format_RGB32 image straight into an X window, with no backing store in
// between, so that a repaint is one request and no more work. Only for windows whose pixels
// are laid out as the image's words are: 24 or 32 bits deep, stored in 32-bit units in the
// host's byte order, red, green and blue in the bytes at 16, 8 and 0.
class X11ImagePut {
 public:
  // Null where the window's pixels are laid out otherwise or the window cannot be asked.
  static std::unique_ptr<X11ImagePut> ForWindow(xcb_connection_t* connection, xcb_window_t window);
  // The same for a widget's native window; null off X11.
  static std::unique_ptr<X11ImagePut> ForWidget(QWidget& widget);
  ~X11ImagePut();
  X11ImagePut(const X11ImagePut&) = delete;
  X11ImagePut& operator=(const X11ImagePut&) = delete;

  // The rectangle of the image, to the same place in the window, sent at once.
  void Put(const QImage& image, const QRect& rect);

 private:
  X11ImagePut(xcb_connection_t* connection, xcb_window_t window, std::uint8_t depth);

  xcb_connection_t* connection_;
  xcb_window_t window_;
  xcb_gcontext_t gc_;
  std::uint8_t depth_;
  std::size_t maxRequestBytes_;
  std::vector<std::uint32_t> rows_;  // a narrower rectangle's rows, packed one after the other
};

}  // namespace lunacron
