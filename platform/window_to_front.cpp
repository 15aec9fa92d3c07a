// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_to_front.h"

#include <cstring>

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

namespace vroomtap {
namespace {

// Raises a window through Qt first, then on X11 also asks for the keyboard focus over Qt's own
// connection. Which request is sent depends on whether a window manager announces itself on the
// root window: if so it is asked by message, otherwise the focus is set directly. Atom and
// WindowManagerRuns each wait for a server reply.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
  free(reply);
  return atom;
}

// Whether a window manager that follows the freedesktop hints runs.
bool WindowManagerRuns(xcb_connection_t* connection, xcb_window_t root) {
  const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
  const bool runs = reply && xcb_get_property_value_length(reply) > 0;
  free(reply);
  return runs;
}

void TakeX11Focus(xcb_connection_t* connection, xcb_window_t window) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (!screen) return;
  if (WindowManagerRuns(connection, screen->root)) {
    // Asked as a pager asks (source 2): the user's own request, which the window manager
    // grants without weighing it against the focus the user gave since.
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(connection, "_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 2;
    message.data.data32[1] = XCB_CURRENT_TIME;
    // Goes to the root window with the substructure masks, because that is where a window manager
    // listens for such requests.
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
  } else {
    // With no window manager to ask, the server is told directly; should the window stop being
    // viewable, focus reverts to its parent.
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
  }
  // xcb queues requests, so without the flush this one could sit unsent.
  xcb_flush(connection);
}

}  // namespace

void BringWindowToTheFront(QWidget* window) {
  if (window->isMinimized()) window->showNormal();
  window->raise();
  window->activateWindow();
  // Null on platforms other than X11, where the Qt calls above are all that is done.
  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
    TakeX11Focus(x11->connection(), static_cast<xcb_window_t>(window->winId()));
  }
}

}  // namespace vroomtap
