// Starts a program and tells how long it took to map a window of the given name, 48 pixels
// wide or more (a tray icon carries the name too): the milliseconds from the start to the
// MapNotify of that window, and the program's process id, on one line. The program keeps
// running, its standard output dropped, so that whoever reads ours sees the end of it.
// Exit status 1 when no such window mapped within 30 seconds.
// Usage: lunacron_map_time NAME PROGRAM [ARGUMENTS...]
#include <fcntl.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

std::string NameOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
  Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(
          connection, xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
          nullptr),
      &std::free);
  if (!reply) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                     static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  Reply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(
          connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
          nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool Named(xcb_connection_t* connection, xcb_window_t window, const std::string& name, xcb_atom_t netWmName) {
  return NameOf(connection, window, XCB_ATOM_WM_NAME) == name ||
         NameOf(connection, window, netWmName) == name;
}

// Smaller than any clock window, larger than any tray icon.
constexpr int kSmallestWindow = 48;

bool LargeEnough(xcb_connection_t* connection, xcb_window_t window) {
  Reply<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
  return geometry && geometry->width >= kSmallestWindow;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s NAME PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 2;
  }
  const std::string name = argv[1];
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const xcb_atom_t netWmName = Atom(connection, "_NET_WM_NAME");
  // New top-level windows are told as they are made; each then tells of its own map.
  const std::uint32_t substructure = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &substructure);
  xcb_flush(connection);

  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDOUT_FILENO);
    execvp(argv[2], argv + 2);
    std::perror(argv[2]);
    _exit(127);
  }

  const std::uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  const Clock::time_point deadline = start + std::chrono::seconds(30);
  while (Clock::now() < deadline) {
    std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_wait_for_event(connection),
                                                                     &std::free);
    if (!event) break;
    const Clock::time_point at = Clock::now();
    xcb_window_t mapped = XCB_WINDOW_NONE;
    switch (event->response_type & 0x7f) {
      case XCB_CREATE_NOTIFY: {
        const xcb_window_t window = reinterpret_cast<xcb_create_notify_event_t*>(event.get())->window;
        xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &structure);
        // Mapped before it heard us: seen at once.
        Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window),
                                            nullptr),
            &std::free);
        if (attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED) mapped = window;
        break;
      }
      case XCB_MAP_NOTIFY:
        mapped = reinterpret_cast<xcb_map_notify_event_t*>(event.get())->window;
        break;
      default:
        break;
    }
    if (mapped != XCB_WINDOW_NONE && Named(connection, mapped, name, netWmName) &&
        LargeEnough(connection, mapped)) {
      const auto micro = std::chrono::duration_cast<std::chrono::microseconds>(at - start).count();
      std::printf("%.1f %d\n", static_cast<double>(micro) / 1000.0, static_cast<int>(pid));
      return 0;
    }
  }
  std::fprintf(stderr, "%s: no window named %s mapped\n", argv[0], name.c_str());
  return 1;
}
