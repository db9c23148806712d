// Whether the program behind an X window answers a window manager's ping (_NET_WM_PING)
// within a time: a program whose event loop is stuck, or that has lost its window, does not.
// For the scripts that drive the real game from outside; its answer also tells them that the
// game has read every event sent to it before.
// Usage: window_answers WINDOW MILLISECONDS; ends with 0 on the answer, 1 without one.

#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const auto window = static_cast<xcb_window_t>(std::stoul(argv[1], nullptr, 0));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::stol(argv[2]));
  int screenNumber = 0;
  const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connected(xcb_connect(nullptr, &screenNumber),
                                                                               xcb_disconnect);
  xcb_connection_t* connection = connected.get();
  if (xcb_connection_has_error(connection) != 0) return 2;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
  const xcb_window_t root = screens.data->root;
  const xcb_atom_t protocols = Atom(connection, "WM_PROTOCOLS");
  const xcb_atom_t ping = Atom(connection, "_NET_WM_PING");

  // The answer goes to the root window, to whoever listens for its structure or redirects what
  // it holds: the window manager, and this program too.
  const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
  xcb_client_message_event_t asked{};
  asked.response_type = XCB_CLIENT_MESSAGE;
  asked.format = 32;
  asked.window = window;
  asked.type = protocols;
  const auto stamp = static_cast<std::uint32_t>(getpid());
  asked.data.data32[0] = ping;
  asked.data.data32[1] = stamp;
  asked.data.data32[2] = window;
  xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&asked));
  xcb_flush(connection);

  pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
  while (std::chrono::steady_clock::now() < deadline) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
      const bool answer = (event->response_type & 0x7F) == XCB_CLIENT_MESSAGE && message->type == protocols &&
                          message->data.data32[0] == ping && message->data.data32[1] == stamp;
      std::free(event);
      if (answer) return 0;
    }
    if (xcb_connection_has_error(connection) != 0) return 2;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    poll(&watched, 1, static_cast<int>(std::max<long>(left.count(), 0)));
  }
  return 1;
}
