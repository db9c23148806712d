#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <xcb/xcb.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/data_folder.h"
#include "app/options.h"
#include "app/platform_watch.h"
#include "app/sound_box.h"
#include "view/fonts.h"
#include "view/form1_window.h"
#include "media/sound_open_error.h"
#include "media/sound_opening.h"

namespace {

// The display the game would open on X, or none when Qt would use another platform: X
// unless another one is asked for or a Wayland session is there.
std::optional<std::string> XDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const bool x11 = platform == nullptr || *platform == '\0' ? wayland == nullptr || *wayland == '\0'
                                                            : std::string_view(platform).starts_with("xcb");
  if (!x11) return std::nullopt;
  const char* display = std::getenv("DISPLAY");
  return display == nullptr ? "" : display;
}

// Qt answers an X display it cannot open with an abort and a page of advice on plugins; the
// player gets one line instead, `why`, and the connection is null. The connection that
// succeeded is to be held until Qt has its own: an X server whose last client leaves starts
// itself over, and refuses whoever comes next meanwhile.
using XConnection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;
XConnection OpenDisplay(const std::string& display, std::string& why) {
  if (display.empty()) {
    why = "there is no display to open: DISPLAY is not set";
    return {nullptr, xcb_disconnect};
  }
  // Asked for the screen's number, xcb also sees that the server has that screen, which Qt
  // would otherwise find out only by its abort.
  int screen = 0;
  XConnection connection(xcb_connect(display.c_str(), &screen), xcb_disconnect);
  const int error = xcb_connection_has_error(connection.get());
  if (error == 0) return connection;
  why = error == XCB_CONN_CLOSED_INVALID_SCREEN
            ? "the display " + display + " cannot be opened: its X server has no screen " + std::to_string(screen)
            : "the display " + display + " cannot be opened: no X server answers there, or it refuses the game";
  return {nullptr, xcb_disconnect};
}

// The sound modules' folder: the program's own in its build folder, under the library folder
// once installed. Either module beside the program makes it the build folder, so that a
// missing one is reported where it is missing.
std::string SoundModules() {
  const QString folder = QCoreApplication::applicationDirPath();
  const bool built =
      QFile::exists(folder + "/kvartulin_sound.so") || QFile::exists(folder + "/kvartulin_sound_check.so");
  return (built ? folder : folder + "/" KVARTULIN_MODULE_FROM_PROGRAM).toStdString();
}

// Platforms that draw into memory only: a box there waits for an answer no one can give.
bool CanShowWindows() {
  const QString platform = QGuiApplication::platformName();
  return platform != "offscreen" && platform != "minimal";
}

}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> answered = kvartulin::AnswerOptions(argc, argv)) return *answered;
  XConnection probe(nullptr, xcb_disconnect);
  if (const std::optional<std::string> display = XDisplay()) {
    std::string why;
    probe = OpenDisplay(*display, why);
    if (!probe) {
      std::cerr << "kvartulin: " << why << '\n';
      return 1;
    }
  }
  kvartulin::WatchPlatform();
  QApplication app(argc, argv);
  kvartulin::PlatformOpened();
  probe.reset();
  QApplication::setStyle("Windows");
  kvartulin::EnterDataFolder();
  // The sound is looked through before the window is built, on this thread: a game that
  // cannot sound does not start, and the player learns why from the one box, never from
  // anything later. On a thread of its own beside the application's start it brought the
  // window no sooner on a busy machine and cost CPU everywhere: two threads loading libraries
  // and taking page faults at once wait on each other's changes to the one memory map.
  kvartulin::SoundOpening sound(SoundModules());
  try {
    sound.Check();
  } catch (const kvartulin::SoundOpenError& error) {
    const std::string text = std::string(error.KindName()) + ": " + error.what();
    // The same words go to the standard error too, where a terminal or a log keeps them; when
    // no sound device opens, so does the way to play silently.
    std::cerr << "kvartulin: " << text << '\n';
    if (error.cause() == kvartulin::SoundOpenError::Cause::Device)
      std::cerr << "kvartulin: to play without sound, start the game as: SDL_AUDIODRIVER=dummy kvartulin\n";
    if (CanShowWindows()) kvartulin::ShowSoundBox(error);
    return 1;
  }
  kvartulin::LoadFonts();
  // Declared after the sound, the window goes first, and the channels close as it does.
  kvartulin::Form1Window window(sound);
  // The icon is six pictures to decode, and a window manager takes it as well a moment after
  // the window is up.
  window.OnFirstFrame([] {
    QIcon icon;
    for (const QString& size : QDir(":/icon").entryList()) icon.addFile(":/icon/" + size);
    QApplication::setWindowIcon(icon);
  });
  window.show();
  return app.exec();
}
