// Waits until another client takes the pointer from a window: the window manager's grab as a
// move of that window begins. Usage: pointer_taken WINDOW SECONDS
// Prints "listening" once it watches the window; ends with status 0 at the grab, 1 when the time
// runs out, 2 on a bad window or display.
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s WINDOW SECONDS\n", argv[0]);
    return 2;
  }
  const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) return 2;
  // Crossing events go to every client that asks for them, beside the window's own.
  const std::uint32_t mask = XCB_EVENT_MASK_LEAVE_WINDOW;
  const xcb_void_cookie_t cookie =
      xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK, &mask);
  if (std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error{xcb_request_check(connection, cookie),
                                                                       &std::free}) {
    return 2;
  }
  std::printf("listening\n");
  std::fflush(stdout);
  pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
  while (true) {
    while (std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{xcb_poll_for_event(connection),
                                                                            &std::free}) {
      if ((event->response_type & 0x7f) != XCB_LEAVE_NOTIFY) continue;
      if (reinterpret_cast<xcb_leave_notify_event_t*>(event.get())->mode == XCB_NOTIFY_MODE_GRAB) return 0;
    }
    if (xcb_connection_has_error(connection)) return 2;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return 1;
    poll(&descriptor, 1, static_cast<int>(left.count()));
  }
}
