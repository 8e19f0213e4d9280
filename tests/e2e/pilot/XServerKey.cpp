#include "XServerKey.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace {

xcb_connection_t* Connection() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_keycode_t KeyCodeOf(xcb_connection_t* connection, unsigned keysym) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
      connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count), nullptr);
  if (mapping == nullptr) return 0;
  const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
  xcb_keycode_t found = 0;
  for (int i = 0; found == 0 && i < count * mapping->keysyms_per_keycode; ++i) {
    if (keysyms[i] == keysym) found = setup->min_keycode + i / mapping->keysyms_per_keycode;
  }
  std::free(mapping);
  return found;
}

}  // namespace

bool PressThroughXServer(QWidget* window, unsigned keysym) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) return false;
  const xcb_keycode_t code = KeyCodeOf(connection, keysym);
  if (code == 0) return false;
  const auto target = static_cast<xcb_window_t>(window->winId());
  for (uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
    xcb_key_press_event_t event;
    std::memset(&event, 0, sizeof(event));
    event.response_type = type;
    event.detail = code;
    event.time = XCB_CURRENT_TIME;
    event.root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    event.event = target;
    event.same_screen = 1;
    xcb_send_event(connection, 0, target, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
  }
  xcb_flush(connection);
  return true;
}
