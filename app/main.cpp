#include <QApplication>
#include <QMessageBox>
#include <optional>

#include "app/qt/fonts.h"
#include "app/qt/form1_window.h"
#include "media/sdl_sound_channels.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle("Windows");
  kvartulin::LoadFonts();
  // Every sound opens before the window exists: a game that cannot sound does not start, and
  // the player learns why from the one box, never from anything later.
  std::optional<kvartulin::SdlSoundChannels> sound;
  try {
    sound.emplace();
  } catch (const kvartulin::SoundOpenError& error) {
    const std::string kind(error.KindName());
    QMessageBox::critical(nullptr, "Квартулин", QString::fromStdString(kind + ": " + error.what()));
    return 1;
  }
  // Declared after the sound, the window goes first, and the channels close as it does.
  kvartulin::Form1Window window(*sound);
  window.show();
  return app.exec();
}
