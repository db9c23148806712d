#include <QApplication>
#include <QMessageBox>
#include <iostream>
#include <optional>

#include "app/data_folder.h"
#include "view/fonts.h"
#include "view/form1_window.h"
#include "media/sdl_sound_channels.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle("Windows");
  kvartulin::LoadFonts();
  kvartulin::EnterDataFolder();
  // Every sound opens before the window exists: a game that cannot sound does not start, and
  // the player learns why from the one box, never from anything later.
  std::optional<kvartulin::SdlSoundChannels> sound;
  try {
    sound.emplace();
  } catch (const kvartulin::SoundOpenError& error) {
    const std::string text = std::string(error.KindName()) + ": " + error.what();
    // The same words go to the standard error too, where a terminal or a log keeps them.
    std::cerr << "kvartulin: " << text << '\n';
    QMessageBox::critical(nullptr, "Квартулин", QString::fromStdString(text));
    return 1;
  }
  // Declared after the sound, the window goes first, and the channels close as it does.
  kvartulin::Form1Window window(*sound);
  window.show();
  return app.exec();
}
