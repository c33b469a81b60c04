#include "qt/x11_window.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstring>

namespace lunacron {
namespace {

xcb_connection_t* Connection() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

xcb_window_t Root(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

void SendToRoot(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                const std::uint32_t (&data)[5]) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = type;
  std::memcpy(event.data.data32, data, sizeof data);
  xcb_send_event(connection, 0, Root(connection),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(connection);
}

}  // namespace

void SetSkipTaskbar(QWindow* window) {
  xcb_connection_t* connection = Connection();
  if (!connection || !window) return;
  const auto id = static_cast<xcb_window_t>(window->winId());
  const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
  const xcb_atom_t skip[] = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                             Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
  if (window->isVisible()) {
    constexpr std::uint32_t kAdd = 1;
    SendToRoot(connection, id, state, {kAdd, skip[0], skip[1], 1, 0});
  } else {
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 2, skip);
    xcb_flush(connection);
  }
}

void CancelSystemMove(QWindow* window) {
  xcb_connection_t* connection = Connection();
  if (!connection || !window) return;
  constexpr std::uint32_t kMoveResizeCancel = 11;
  SendToRoot(connection, static_cast<xcb_window_t>(window->winId()), Atom(connection, "_NET_WM_MOVERESIZE"),
             {0, 0, kMoveResizeCancel, 0, 1});
}

}  // namespace lunacron
