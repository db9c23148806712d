// Takes the screenshots the README and the software-centre metadata show: the game's own
// window, played as a player would play it, rendered off screen into PNGs.
// Usage: kvartulin_screenshots OUTPUT_FOLDER   (run with QT_QPA_PLATFORM=offscreen)

#include <QApplication>
#include <QDir>
#include <QTest>
#include <iostream>

#include "core/sound_channels.h"
#include "support/player.h"
#include "view/fonts.h"
#include "view/form1_window.h"

namespace {

using namespace kvartulin;
using enum Id;

// A picture has no sound; the channels are left closed.
class Silence : public SoundChannels {
 public:
  void Play(Id) override {}
  void Stop(Id) override {}
};

bool Save(Form1Window& window, const QDir& folder, const QString& name) {
  // A JPEG is decoded only after the paint that first shows it; let that paint and the
  // decode run before the picture is taken.
  window.grab();
  QApplication::processEvents();
  const QString path = folder.filePath(name);
  if (window.grab().save(path)) return true;
  std::cerr << "kvartulin_screenshots: cannot write " << path.toStdString() << '\n';
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kvartulin_screenshots OUTPUT_FOLDER\n";
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setStyle("Windows");
  LoadFonts();
  Silence silence;
  Form1Window window(silence);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  const QDir folder(QString::fromLocal8Bit(argv[1]));

  Player player(window);
  player.OpenTheLock();
  if (!Save(window, folder, "title.png")) return 1;

  player.PressPlay();
  player.Click(Button1);
  return Save(window, folder, "classroom.png") ? 0 : 1;
}
