/*
 * Builds the start-up sound error, giving every message a closing full stop, and names each cause
 * in the player's language.
 */
#include "media/sound_open_error.h"

namespace kvartulin {

namespace {

std::string WithFullStop(std::string message) {
  // An empty message becomes "."; "x" becomes "x.", while "x." stays as it is.
  if (message.empty() || message.back() != '.') message += '.';
  return message;
}

}  // namespace

SoundOpenError::SoundOpenError(Cause cause, std::string message)
    : std::runtime_error(WithFullStop(std::move(message))), cause_(cause) {}

std::string_view SoundOpenError::KindName() const {
  switch (cause_) {
    case Cause::Device: return "Ошибка звукового устройства";
    case Cause::File: return "Ошибка звукового файла";
    case Cause::Module: return "Ошибка звукового модуля";
  }
  return {};
}

}  // namespace kvartulin
