// Starts a program on the X display and tells when its first frame reaches the screen:
// milliseconds from exec to its first top-level window being mapped, to the first drawing
// after that, and the CPU time the program had used by then. The drawing is seen through
// the DAMAGE extension on the root window, so the program itself needs no help.
// Usage: first_frame PROGRAM [ARGS...]
// Prints "pid map_ms frame_ms cpu_ms" once the frame is seen, then waits for the program
// and exits with its exit code (128 + signal when killed).

#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// User and system time of the whole process, its ended threads included, to the nanosecond:
// /proc/PID/stat gives it in ticks of 10 ms, user and system each rounded down, which takes
// up to 20 ms off a start-up of 60.
double CpuMs(pid_t pid) {
  clockid_t clock{};
  timespec t{};
  if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &t) != 0) return -1;
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: first_frame PROGRAM [ARGS...]\n");
    return 2;
  }
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "first_frame: cannot open the display\n");
    return 2;
  }
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
  if (damage == nullptr || !damage->present) {
    std::fprintf(stderr, "first_frame: the X server has no DAMAGE extension\n");
    return 2;
  }
  free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &events);
  const xcb_damage_damage_t watch = xcb_generate_id(x);
  xcb_damage_create(x, watch, root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
  // Whatever was drawn before the program starts is not its frame.
  free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

  const double start = NowMs();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[1], argv + 1);
    std::perror("first_frame: exec");
    _exit(127);
  }
  double mapped = -1;
  while (true) {
    std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(xcb_wait_for_event(x), &free);
    if (!event) {
      std::fprintf(stderr, "first_frame: lost the display\n");
      break;
    }
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_MAP_NOTIFY && mapped < 0) {
      const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
      if (map->event == root && !map->override_redirect) mapped = NowMs() - start;
    } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && mapped >= 0) {
      const double frame = NowMs() - start;
      std::printf("%d %.1f %.1f %.1f\n", pid, mapped, frame, CpuMs(pid));
      std::fflush(stdout);
      break;
    }
  }
  xcb_disconnect(x);
  int status = 0;
  waitpid(pid, &status, 0);
  return ExitCode(status);
}
