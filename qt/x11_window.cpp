/*
 * Speaks to the X server and the window manager directly, through window properties and through
 * client messages sent to the root window. Each public function fetches the application's xcb
 * connection first and does nothing without one or without a window. Atoms are looked up by name
 * on every call, which costs a round trip to the server each time, and no state is kept here
 * between calls. A move begun by StartWindowManagerMove is ended early by CancelSystemMove.
 */
#include "qt/x11_window.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace lunacron {
namespace {

// The native interface is null when Qt runs on another platform, Wayland for example, and that is
// how the functions below become no-ops there.
xcb_connection_t* Connection() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  // The 0 asks the server to create the atom if no client has used the name yet. A failed request
  // yields XCB_ATOM_NONE.
  const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

xcb_window_t Root(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The message goes to the root window but names the window it is about in its own field. The event
// mask picks the clients that listen for substructure changes on the root, and the window manager
// is the one that holds the redirect. The five words fill the message's whole data part.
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

bool SupportedByWindowManager(xcb_connection_t* connection, xcb_atom_t atom) {
  // The length of 1024 is in four-byte units, so up to 1024 atoms are read.
  const auto cookie = xcb_get_property(connection, 0, Root(connection), Atom(connection, "_NET_SUPPORTED"),
                                       XCB_ATOM_ATOM, 0, 1024);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  if (!reply) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
  // The value's length is in bytes: 240 bytes are 60 atoms. A property that is not set has length
  // 0, and the search then finds nothing.
  const int count = xcb_get_property_value_length(reply) / static_cast<int>(sizeof(xcb_atom_t));
  const bool supported = std::find(atoms, atoms + count, atom) != atoms + count;
  std::free(reply);
  return supported;
}

}  // namespace

void SetSkipTaskbar(QWindow* window) {
  xcb_connection_t* connection = Connection();
  if (!connection || !window) return;
  const auto id = static_cast<xcb_window_t>(window->winId());
  const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
  const xcb_atom_t skip[] = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                             Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
  // Once a window is mapped its state belongs to the window manager, which has to be asked for a
  // change; before that, the property is written directly and read when the window is mapped.
  // Appending keeps states that are already set.
  if (window->isVisible()) {
    constexpr std::uint32_t kAdd = 1;
    SendToRoot(connection, id, state, {kAdd, skip[0], skip[1], 1, 0});
  } else {
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 2, skip);
    xcb_flush(connection);
  }
}

void SetFixedDialogFrame(QWindow* window) {
  xcb_connection_t* connection = Connection();
  if (!connection || !window) return;
  constexpr std::uint32_t kFunctionsAndDecorations = 1 | 2;
  constexpr std::uint32_t kMove = 4, kClose = 32;
  constexpr std::uint32_t kBorder = 2, kTitle = 8, kMenu = 16;
  // The first word tells which of the next two are meant to be read. Functions come to 4 + 32 = 36
  // and decorations to 2 + 8 + 16 = 26; what is not listed in them is withheld from the window.
  const std::uint32_t hints[5] = {kFunctionsAndDecorations, kMove | kClose, kBorder | kTitle | kMenu, 0, 0};
  const xcb_atom_t atom = Atom(connection, "_MOTIF_WM_HINTS");
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), atom,
                      atom, 32, 5, hints);
  xcb_flush(connection);
}

bool StartWindowManagerMove(QWindow* window, Qt::MouseButton button) {
  // Qt's own startSystemMove names the left button whichever was pressed, so a window manager
  // waiting for that release would go on moving after a middle drag.
  const std::uint32_t xButton = button == Qt::LeftButton ? 1 : button == Qt::MiddleButton ? 2 : 0;
  xcb_connection_t* connection = Connection();
  if (!connection || !window || xButton == 0) return false;
  const xcb_atom_t moveResize = Atom(connection, "_NET_WM_MOVERESIZE");
  // All tests that can return false come before the ungrab, so a refusal leaves the press and its
  // grab as they were.
  if (!SupportedByWindowManager(connection, moveResize)) return false;
  // The message wants the pointer's position relative to the root window, so the server is asked
  // for it instead of using a position within the window.
  xcb_query_pointer_reply_t* pointer =
      xcb_query_pointer_reply(connection, xcb_query_pointer(connection, Root(connection)), nullptr);
  if (!pointer) return false;
  const auto x = static_cast<std::uint32_t>(pointer->root_x), y = static_cast<std::uint32_t>(pointer->root_y);
  std::free(pointer);
  constexpr std::uint32_t kMove = 8;
  constexpr std::uint32_t kFromApplication = 1;
  // The press's implicit grab goes, so that the window manager can take the pointer.
  xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
  SendToRoot(connection, static_cast<xcb_window_t>(window->winId()), moveResize,
             {x, y, kMove, xButton, kFromApplication});
  return true;
}

void CancelSystemMove(QWindow* window) {
  xcb_connection_t* connection = Connection();
  if (!connection || !window) return;
  constexpr std::uint32_t kMoveResizeCancel = 11;
  // Position and button carry no meaning in a cancel and stay 0; the last word again names an
  // application as the sender.
  SendToRoot(connection, static_cast<xcb_window_t>(window->winId()), Atom(connection, "_NET_WM_MOVERESIZE"),
             {0, 0, kMoveResizeCancel, 0, 1});
}

}  // namespace lunacron
