/*
 * Sends rectangles of a 32-bit image to an X window as PutImage requests over the application's
 * xcb connection. The factories first look up the window's visual and compare its masks, depth,
 * storage unit and byte order with the image's words, so an object exists only where pixels can go
 * out unconverted. The constructor makes a graphics context, Put cuts the rectangle into bands
 * that fit the server's request limit, and the destructor frees the context. The connection is
 * borrowed, not owned.
 */
#include "qt/x11_image_put.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSysInfo>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace lunacron {
namespace {

constexpr std::uint32_t kRedMask = 0xff0000;
constexpr std::uint32_t kGreenMask = 0x00ff00;
constexpr std::uint32_t kBlueMask = 0x0000ff;
// Kept free in each request for the fixed part of PutImage, so that header and pixels together
// stay within the server's limit.
constexpr std::size_t kPutImageHeaderBytes = 24;

// The depth that holds the visual, and the visual itself; null when the screen has none such.
const xcb_visualtype_t* FindVisual(const xcb_setup_t* setup, xcb_visualid_t id, std::uint8_t* depth) {
  // A visual's record does not hold its depth, so the depth is taken from the list the visual was
  // found in. The result points into the setup data, which belongs to the connection and must not
  // be freed.
  for (auto screens = xcb_setup_roots_iterator(setup); screens.rem; xcb_screen_next(&screens)) {
    for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem;
         xcb_depth_next(&depths)) {
      for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
           xcb_visualtype_next(&visuals)) {
        if (visuals.data->visual_id != id) continue;
        *depth = depths.data->depth;
        return visuals.data;
      }
    }
  }
  return nullptr;
}

// Depth counts only the bits that carry colour; a server may store 24-bit pixels in units of
// another size, and four bytes per pixel would then be wrong. A depth without a listed format
// gives false.
bool StoredIn32Bits(const xcb_setup_t* setup, std::uint8_t depth) {
  for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats)) {
    if (formats.data->depth == depth) return formats.data->bits_per_pixel == 32;
  }
  return false;
}

bool LaidOutAsRgb32(const xcb_setup_t* setup, const xcb_visualtype_t& visual, std::uint8_t depth) {
  const bool hostLittleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
  // Byte order matters because the words go out as they lie in memory: 0xffff8040 leaves a
  // little-endian host as the bytes 40 80 ff ff, which only a server that takes the lowest byte
  // first reads as the same pixel.
  return (visual._class == XCB_VISUAL_CLASS_TRUE_COLOR || visual._class == XCB_VISUAL_CLASS_DIRECT_COLOR) &&
         visual.red_mask == kRedMask && visual.green_mask == kGreenMask && visual.blue_mask == kBlueMask &&
         (depth == 24 || depth == 32) && StoredIn32Bits(setup, depth) &&
         (setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) == hostLittleEndian;
}

}  // namespace

std::unique_ptr<X11ImagePut> X11ImagePut::ForWindow(xcb_connection_t* connection, xcb_window_t window) {
  if (!connection || xcb_connection_has_error(connection)) return nullptr;
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
  if (!attributes) return nullptr;
  const xcb_visualid_t visualId = attributes->visual;
  // xcb hands replies over to the caller, so the visual is copied out before the reply is freed.
  std::free(attributes);
  const xcb_setup_t* setup = xcb_get_setup(connection);
  std::uint8_t depth = 0;
  const xcb_visualtype_t* visual = FindVisual(setup, visualId, &depth);
  if (!visual || !LaidOutAsRgb32(setup, *visual, depth)) return nullptr;
  return std::unique_ptr<X11ImagePut>(new X11ImagePut(connection, window, depth));
}

std::unique_ptr<X11ImagePut> X11ImagePut::ForWidget(QWidget& widget) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return nullptr;
  // winId() creates the native window if the widget has none yet.
  return ForWindow(x11->connection(), static_cast<xcb_window_t>(widget.winId()));
}

// The request limit is counted in four-byte units, so a limit of 65535 becomes 262140 bytes.
X11ImagePut::X11ImagePut(xcb_connection_t* connection, xcb_window_t window, std::uint8_t depth)
    : connection_(connection),
      window_(window),
      gc_(xcb_generate_id(connection)),
      depth_(depth),
      maxRequestBytes_(std::size_t{xcb_get_maximum_request_length(connection)} * 4) {
  xcb_create_gc(connection_, gc_, window_, 0, nullptr);
}

X11ImagePut::~X11ImagePut() {
  // While the application closes, its connection may already be gone, and the GC with it.
  if (QCoreApplication::closingDown() || !QCoreApplication::instance()) return;
  xcb_free_gc(connection_, gc_);
  xcb_flush(connection_);
}

void X11ImagePut::Put(const QImage& image, const QRect& rect) {
  const QRect r = rect & image.rect();
  if (r.isEmpty() || image.format() != QImage::Format_RGB32) return;
  const auto width = static_cast<std::size_t>(r.width());
  const std::size_t rowBytes = width * 4;
  // Whole rows of the image lie one after the other; a narrower rectangle's are packed first.
  const bool wholeRows =
      r.width() == image.width() && image.bytesPerLine() == static_cast<qsizetype>(rowBytes);
  // With a limit of 262140 bytes and a rectangle 800 pixels wide, a row takes 3200 bytes and 81
  // rows fit, so 600 rows need 8 requests. The minimum of one row keeps the loop advancing.
  const int rowsPerRequest =
      std::max(1, static_cast<int>((maxRequestBytes_ - kPutImageHeaderBytes) / rowBytes));
  for (int top = r.top(); top <= r.bottom(); top += rowsPerRequest) {
    // QRect's bottom() is the last row inside the rectangle, hence the added 1; the last band may
    // be shorter than the others.
    const int rows = std::min(rowsPerRequest, r.bottom() + 1 - top);
    const std::uint8_t* data = image.constScanLine(top);
    if (!wholeRows) {
      // The buffer is a member so that its storage is reused by later bands and calls.
      rows_.resize(width * static_cast<std::size_t>(rows));
      for (int row = 0; row < rows; ++row) {
        std::memcpy(rows_.data() + width * static_cast<std::size_t>(row),
                    reinterpret_cast<const QRgb*>(image.constScanLine(top + row)) + r.left(), rowBytes);
      }
      data = reinterpret_cast<const std::uint8_t*>(rows_.data());
    }
    xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, static_cast<std::uint16_t>(r.width()),
                  static_cast<std::uint16_t>(rows), static_cast<std::int16_t>(r.left()),
                  static_cast<std::int16_t>(top), 0, depth_, static_cast<std::uint32_t>(rowBytes * rows),
                  data);
  }
  // Requests may wait in xcb's output buffer until they are flushed.
  xcb_flush(connection_);
}

}  // namespace lunacron
