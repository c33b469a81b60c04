// Puts pictures straight into a window of its own on the display and reads them back: a whole
// picture, then a narrower rectangle of another over it. Usage: image_put_check [--refused]
// With --refused, expects the display's pixels to be laid out otherwise, so that nothing is put.
// Ends with status 0 when all holds, 1 naming the first pixel that does not, 2 on a display fault.
#include <xcb/xcb.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "qt/x11_image_put.h"

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;
const QRect kNarrow(5, 3, 16, 10);  // neither at the left edge nor full width

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

QImage Pattern(int seed) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x)
      image.setPixel(x, y, qRgb((x * 7 + seed) & 255, (y * 5 + seed) & 255, (x + y) & 255));
  }
  return image;
}

// A mapped window with no window manager between, once the server says it is shown.
xcb_window_t ShownWindow(xcb_connection_t* connection) {
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const xcb_window_t window = xcb_generate_id(connection);
  const std::uint32_t values[] = {1, XCB_EVENT_MASK_EXPOSURE};
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 10, 10, kWidth, kHeight, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                    XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
  xcb_map_window(connection, window);
  xcb_flush(connection);
  while (Reply<xcb_generic_event_t> event{xcb_wait_for_event(connection), &std::free}) {
    if ((event->response_type & 0x7f) == XCB_EXPOSE) return window;
  }
  return XCB_WINDOW_NONE;
}

// The window's pixel at x, y as 0xRRGGBB, read back from the server.
std::uint32_t ShownPixel(xcb_connection_t* connection, xcb_window_t window, int x, int y) {
  Reply<xcb_get_image_reply_t> reply(
      xcb_get_image_reply(
          connection,
          xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<std::int16_t>(x),
                        static_cast<std::int16_t>(y), 1, 1, ~0u),
          nullptr),
      &std::free);
  if (!reply || xcb_get_image_data_length(reply.get()) < 4) return ~0u;
  std::uint32_t pixel;
  std::memcpy(&pixel, xcb_get_image_data(reply.get()), 4);
  return pixel & 0xffffff;
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool refused = argc > 1 && std::strcmp(argv[1], "--refused") == 0;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) return 2;
  const xcb_window_t window = ShownWindow(connection);
  if (window == XCB_WINDOW_NONE) return 2;
  std::unique_ptr<lunacron::X11ImagePut> put = lunacron::X11ImagePut::ForWindow(connection, window);
  if (refused) {
    std::printf(put ? "pixels put on a display laid out otherwise\n" : "refused\n");
    return put ? 1 : 0;
  }
  if (!put) {
    std::printf("no put on this display\n");
    return 1;
  }
  const QImage whole = Pattern(0);
  const QImage other = Pattern(100);
  put->Put(whole, whole.rect());
  put->Put(other, kNarrow);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const QImage& expected = kNarrow.contains(x, y) ? other : whole;
      const std::uint32_t want = expected.pixel(x, y) & 0xffffff;
      const std::uint32_t shown = ShownPixel(connection, window, x, y);
      if (shown != want) {
        std::printf("pixel %d,%d is %06x, expected %06x\n", x, y, shown, want);
        return 1;
      }
    }
  }
  std::printf("all pixels as put\n");
  return 0;
}
