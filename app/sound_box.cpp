#include "app/sound_box.h"

#include <QMessageBox>
#include <QString>

#include <string>

namespace kvartulin {

namespace {

// A player started from the menu never sees the standard error: the way on is in the box.
constexpr const char* kNoDevice =
    "Игра не смогла открыть звуковое устройство: его нет, оно занято другой программой или "
    "выключено. Без звука игра сама не запускается.\n"
    "\n"
    "Чтобы играть без звука, запустите её в терминале командой\n"
    "SDL_AUDIODRIVER=dummy kvartulin\n"
    "Или в меню рабочего стола щёлкните по игре правой кнопкой и выберите «Играть без звука».";

}  // namespace

void ShowSoundBox(const SoundOpenError& error) {
  const std::string text = std::string(error.KindName()) + ": " + error.what();
  QMessageBox box(QMessageBox::Critical, "Квартулин", QString::fromStdString(text), QMessageBox::Ok);
  if (error.cause() == SoundOpenError::Cause::Device) box.setInformativeText(QString::fromUtf8(kNoDevice));
  box.exec();
}

}  // namespace kvartulin
