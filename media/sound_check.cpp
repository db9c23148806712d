#include "media/sound_check.h"

#include <SDL.h>

#include "core/layout.h"
#include "media/sdl_device.h"
#include "media/sound_file.h"
#include "media/sound_font.h"
#include "media/sound_open_error.h"

namespace kvartulin {
namespace {

// The device the check opened, kept until the channels open their own: a device closes only
// once its thread next wakes, up to a buffer's time later, which the window need not wait for.
SDL_AudioDeviceID heldDevice = 0;

// The device's format as the channels will be given it; no rate when not 16-bit samples.
// Only the audio driver is started, not SDL's subsystems: those also connect to the session and
// system buses, and where no session bus runs, start one by forking the whole game, all before
// its window. The channels start SDL in full after the first frame.
PcmFormat DeviceFormat() {
  LeaveSignalsToQt();
  if (SDL_AudioInit(nullptr) != 0) throw SoundOpenError(SoundOpenError::Cause::Device, SDL_GetError());
  SDL_AudioSpec wanted{};
  wanted.freq = kDeviceRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kDeviceChannels;
  wanted.samples = kBufferSamples;
  SDL_AudioSpec given{};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &given, kDeviceChanges);
  if (device == 0) {
    const SoundOpenError error(SoundOpenError::Cause::Device, SDL_GetError());
    SDL_AudioQuit();
    throw error;
  }
  heldDevice = device;
  return given.format == AUDIO_S16LSB ? PcmFormat{given.freq, given.channels} : PcmFormat{};
}

}  // namespace

SoundCheck CheckSound() {
  const PcmFormat device = DeviceFormat();
  try {
    for (const ControlSpec& spec : kLayout) {
      if (spec.kind != Kind::SoundChannel) continue;
      const std::string path(spec.text);
      if (IsMidi(path)) {
        if (!MidiFault(SoundFile(path).Bytes()).empty()) return SoundCheck::AskTheMixer;
        CheckSoundFont(SoundFontPath());
      } else if (const SoundFile head(path, kWaveHeadBytes); !PlaysAsItLies(head.Bytes(), head.Size(), device)) {
        return SoundCheck::AskTheMixer;
      }
    }
  } catch (...) {
    ReleaseDevice();
    throw;
  }
  return SoundCheck::Opens;
}

void ReleaseDevice() {
  if (heldDevice == 0) return;
  SDL_CloseAudioDevice(heldDevice);
  SDL_AudioQuit();
  heldDevice = 0;
}

}  // namespace kvartulin
