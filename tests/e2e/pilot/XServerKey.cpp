#include "XServerKey.h"

#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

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

// The test extension's request that makes the server take a key as if the keyboard sent it:
// the key comes to the focus window as a real key, not as an event one client sent another.
struct FakeInputRequest {
  uint8_t majorOpcode;
  uint8_t minorOpcode;
  uint16_t length;
  uint8_t type;
  uint8_t detail;
  uint16_t pad0;
  uint32_t time;
  uint32_t root;
  uint32_t pad1[2];
  int16_t rootX;
  int16_t rootY;
  uint32_t pad2;
  uint16_t pad3;
  uint8_t pad4;
  uint8_t deviceId;
};
static_assert(sizeof(FakeInputRequest) == 36);

constexpr uint8_t kFakeInput = 2;

xcb_extension_t xtest = {"XTEST", 0};

bool FakeKey(xcb_connection_t* connection, uint8_t type, xcb_keycode_t code) {
  const xcb_query_extension_reply_t* present = xcb_get_extension_data(connection, &xtest);
  if (present == nullptr || present->present == 0) return false;
  FakeInputRequest request;
  std::memset(&request, 0, sizeof(request));
  request.type = type;
  request.detail = code;
  request.time = XCB_CURRENT_TIME;
  static const xcb_protocol_request_t kind = {1, &xtest, kFakeInput, 1};
  iovec parts[3];
  parts[2].iov_base = &request;
  parts[2].iov_len = sizeof(request);
  xcb_void_cookie_t cookie{xcb_send_request(connection, XCB_REQUEST_CHECKED, parts + 2, &kind)};
  xcb_generic_error_t* error = xcb_request_check(connection, cookie);
  const bool taken = error == nullptr;
  std::free(error);
  return taken;
}

}  // namespace

bool PressThroughXServer(QWidget* window, unsigned keysym) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) return false;
  const xcb_keycode_t code = KeyCodeOf(connection, keysym);
  if (code == 0) return false;
  const auto target = static_cast<xcb_window_t>(window->winId());
  // The keyboard's focus is on the window, as after the user's click on it. A window the
  // server does not show yet cannot take it, and the key would go elsewhere.
  xcb_generic_error_t* refused = xcb_request_check(
      connection,
      xcb_set_input_focus_checked(connection, XCB_INPUT_FOCUS_POINTER_ROOT, target,
                                  XCB_CURRENT_TIME));
  if (refused != nullptr) {
    std::free(refused);
    return false;
  }
  for (uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
    if (!FakeKey(connection, type, code)) return false;
  }
  xcb_flush(connection);
  return true;
}
