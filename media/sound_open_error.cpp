#include "media/sound_open_error.h"

namespace kvartulin {

namespace {

std::string WithFullStop(std::string message) {
  if (message.empty() || message.back() != '.') message += '.';
  return message;
}

}  // namespace

SoundOpenError::SoundOpenError(Cause cause, std::string message)
    : std::runtime_error(WithFullStop(std::move(message))), cause_(cause) {}

std::string_view SoundOpenError::KindName() const {
  return cause_ == Cause::Device ? "Ошибка звукового устройства" : "Ошибка звукового файла";
}

}  // namespace kvartulin
